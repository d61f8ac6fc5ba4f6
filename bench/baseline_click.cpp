// The least a Qt Widgets program does to show a block for a fixed time and
// hide it on mouse-down: the baseline for what a player of zuppix sees. A
// maximised black window with one label the size of a board cell, at the
// board's places; every 800 ms on a precise QTimer the label moves to the next
// cell and shows, and a mouse-down on it hides it.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace {

class Block : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent *) override { hide(); }
};

// Twips to pixels, 15 to one, as zuppix places its board inside its frame.
int Px(int twips)
{
    return (twips + 7) / 15;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("baseline"));
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    window.setAutoFillBackground(true);

    Block block(&window);
    QPalette blockPal = block.palette();
    blockPal.setColor(QPalette::Window, QColor(0xFF, 0x80, 0x00)); // zuppix's level-3 colour
    block.setPalette(blockPal);
    block.setAutoFillBackground(true);
    block.hide();

    int step = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &block, [&] {
        const int cell = (step++ * 7) % 25; // every cell in turn, never the same twice running
        block.setGeometry(Px(120) + Px(480 + 960 * (cell % 5)), Px(240) + Px(720 + 960 * (cell / 5)), Px(735),
                          Px(735));
        block.show();
    });
    timer.start(800);

    window.resize(792, 554);
    window.showMaximized();
    return app.exec();
}
