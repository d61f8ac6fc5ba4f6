// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The least a Qt Widgets program does to show a block for a fixed time and
// hide it on mouse-down: the baseline for what a player of zuppix sees. A
// maximised black window with one label the size of a board cell, at the
// board's places; every 800 ms on a precise QTimer the label moves to the next
// cell and shows, and a mouse-down on it hides it. With --fit the board is
// scaled to fill the window as zuppix's fit zoom scales its scene.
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

// Design pixels at a zoom, rounded half away from zero as zuppix rounds.
int Zoomed(int pixels, double zoom)
{
    return int(pixels * zoom + 0.5);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool fit = app.arguments().contains(QStringLiteral("--fit"));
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
        // The reference layout's client area is 792 x 554 pixels; fit fills the window with it.
        const double zoom = fit ? qMin(window.width() / 792.0, window.height() / 554.0) : 1.0;
        const int left = Px(480 + 960 * (cell % 5)), top = Px(720 + 960 * (cell / 5));
        block.setGeometry(Zoomed(Px(120), zoom) + Zoomed(left, zoom), Zoomed(Px(240), zoom) + Zoomed(top, zoom),
                          Zoomed(left + Px(735), zoom) - Zoomed(left, zoom),
                          Zoomed(top + Px(735), zoom) - Zoomed(top, zoom));
        block.show();
    });
    timer.start(800);

    window.resize(792, 554);
    window.showMaximized();
    return app.exec();
}
