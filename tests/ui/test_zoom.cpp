// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "GameWindow.h"

#include "ui/Look.h"
#include "ui/Zoom.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/main/frmZuppix.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionButton.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace zuppix::ui {

// The main window's controls, found by their control names.
struct Controls {
    template<class T>
    static T *named(frmZuppix &w, const QString &name)
    {
        T *control = w.findChild<T *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    template<class T>
    static T *indexed(frmZuppix &w, const char *name, int i)
    {
        return named<T>(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    static CaptionFrame *frame(frmZuppix &w) { return named<CaptionFrame>(w, QStringLiteral("fraZuppix")); }
    static Button *exit(frmZuppix &w) { return named<Button>(w, QStringLiteral("cmdExit")); }
    static Button *play(frmZuppix &w) { return named<Button>(w, QStringLiteral("cmdPlay")); }
    static OptionButton *option(frmZuppix &w, int i) { return indexed<OptionButton>(w, "optDiff", i); }
    static Label *loser(frmZuppix &w) { return named<Label>(w, QStringLiteral("lblLoser")); }
    static Image *icon(frmZuppix &w) { return named<Image>(w, QStringLiteral("Image1")); }
    static Label *banner(frmZuppix &w) { return named<Label>(w, QStringLiteral("lblAd")); }
};

namespace {
struct Placement {
    QRect geometry;
    QFont font;
};

// Every widget of the scene with where it stands and its font.
QHash<QWidget *, Placement> Placements(QWidget *root)
{
    QHash<QWidget *, Placement> all;
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (!widget->isWindow())
            all.insert(widget, {widget->geometry(), widget->font()});
    return all;
}

// Where each box of the painted board stands, by its name, on the client area.
QHash<QString, QRect> BoxPlacements(QWidget *client)
{
    QHash<QString, QRect> all;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(
        client->findChild<QWidget *>(QStringLiteral("board")));
    for (int i = 0; i < board->childCount(); ++i) {
        const QRect box = board->child(i)->rect();
        all.insert(board->child(i)->text(QAccessible::Name), QRect(client->mapFromGlobal(box.topLeft()), box.size()));
    }
    return all;
}

// The runs of one colour along a row or column of a picture: their lengths in order.
QList<int> Runs(const QImage &image, QPoint from, QPoint step, int count, QRgb colour)
{
    QList<int> runs;
    bool inRun = false;
    for (int i = 0; i < count; ++i, from += step) {
        const bool match = image.pixel(from) == colour;
        if (match && inRun)
            ++runs.last();
        else if (match)
            runs.append(1);
        inRun = match;
    }
    return runs;
}
} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameWindow> m_w;
    frmZuppix *m_window = nullptr;

    QWidget *Client() const { return m_window->centralWidget(); }
    // A box of the painted board on the client area.
    QRect OnClient(const QString &name) const
    {
        const QRect box = m_w->Box(name)->rect();
        return {Client()->mapFromGlobal(box.topLeft()), box.size()};
    }

    // Resizes the client area, below the menu bar, and waits for the scene to follow.
    void ResizeClient(QSize client)
    {
        const int menu = m_window->height() - Client()->height();
        m_window->resize(client.width(), client.height() + menu);
        QTRY_COMPARE(Client()->size(), client);
    }

private Q_SLOTS:
    void initTestCase()
    {
        ApplyStyle();
        LoadFonts();
    }

    void init()
    {
        m_w = std::make_unique<GameWindow>();
        m_window = &m_w->Open();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    void cleanup()
    {
        m_window = nullptr;
        m_w.reset();
    }

    // Our pictures and the style's menu-bar arrow are read as what they are:
    // a reader left to guess loads every image plugin, and JPEG's library with
    // it, into a game that shows no GIF, ICO or JPEG. First, before any other
    // test could have loaded one.
    void theWindowLoadsNoImagePlugin()
    {
#ifdef Q_OS_LINUX
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QByteArrayList plugins;
        for (const QByteArray &line : maps.readAll().split('\n')) {
            if (line.contains("/imageformats/"))
                plugins.append(line.mid(line.lastIndexOf(' ') + 1));
        }
        QVERIFY2(plugins.isEmpty(), plugins.join(' ').constData());
#endif
        const QIcon arrow = m_window->style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!arrow.pixmap(16).isNull());
    }

    void choiceParsesAndSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("fit") << "fit" << true << true << 1.0;
        QTest::newRow("FIT ") << "FIT " << true << true << 1.0;
        QTest::newRow("actual") << "1" << true << false << 1.0;
        QTest::newRow("factor") << "1.5" << true << false << 1.5;
        QTest::newRow("smallest") << "0.5" << true << false << 0.5;
        QTest::newRow("largest") << "4" << true << false << 4.0;
        QTest::newRow("too small") << "0.25" << false << false << 0.0;
        QTest::newRow("too large") << "5" << false << false << 0.0;
        QTest::newRow("word") << "big" << false << false << 0.0;
        QTest::newRow("empty") << "" << false << false << 0.0;
        QTest::newRow("nan") << "nan" << false << false << 0.0;
    }

    // Catches a command line or settings value taken wrongly, and a choice
    // that does not survive being written and read back.
    void choiceParsesAndSteps()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(bool, fit);
        QFETCH(qreal, factor);
        const auto choice = ZoomChoice::Parse(text);
        QCOMPARE(choice.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(choice->fit, fit);
        if (!fit)
            QCOMPARE(choice->factor, factor);
        QCOMPARE(ZoomChoice::Parse(choice->toString()), choice);
    }

    // clang-format off
    void stepsStopWhereTheSceneFills_data()
    {
        QTest::addColumn<qreal>("shown");
        QTest::addColumn<qreal>("fitFactor");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("actual on a big screen") << 1.0 << 2.6 << "1.25" << "0.75";
        QTest::newRow("between steps") << 1.1 << 2.6 << "1.25" << "1";
        QTest::newRow("last step fills") << 2.5 << 2.6 << "fit" << "2";
        QTest::newRow("fit on a small screen") << 0.6 << 0.6 << "0.75" << "0.5";
        QTest::newRow("beyond the pictures") << 4.0 << 4.8 << "4" << "3.5";
        QTest::newRow("smallest") << 0.5 << 1.3 << "0.75" << "0.5";
    }
    // clang-format on

    // Catches Ctrl++ growing the scene past the window (nothing scrolls) and
    // steps that skip or stick.
    void stepsStopWhereTheSceneFills()
    {
        QFETCH(qreal, shown);
        QFETCH(qreal, fitFactor);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(ZoomChoice::StepIn(shown, fitFactor).toString(), in);
        QCOMPARE(ZoomChoice::StepOut(shown).toString(), out);
    }

    // Where fit puts the scene and some of its boxes, in pixels of the client
    // area: each edge the design's (twips / 15) times the zoom, rounded half
    // away from zero on its own; the scene centred, its offset rounded down.
    void fitFillsAndCentresTheScene_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("scene");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("cell25");
        QTest::addColumn<QRect>("marker1");   // level 1, target 1
        QTest::addColumn<int>("marker2Left"); // target 2: its left edge over target 1's right
        QTest::newRow("1024x768") << QSize(1024, 716) << QRect(0, 0, 1024, 716) << QRect(10, 21, 1005, 663)
                                  << QRect(382, 414, 64, 63) << QRect(661, 83, 22, 22) << 682;
        QTest::newRow("1920x1080") << QSize(1920, 1028) << QRect(225, 0, 1470, 1028) << QRect(240, 30, 1442, 952)
                                   << QRect(774, 594, 91, 91) << QRect(1175, 119, 32, 32) << 1205;
        QTest::newRow("3840x2160") << QSize(3840, 2108) << QRect(413, 0, 3014, 2108) << QRect(443, 61, 2957, 1952)
                                   << QRect(1539, 1218, 186, 186) << QRect(2361, 244, 64, 64) << 2422;
        QTest::newRow("1024x768 at scale 2") << QSize(512, 332) << QRect(18, 0, 475, 332) << QRect(23, 10, 465, 307)
                                             << QRect(196, 192, 29, 30) << QRect(325, 39, 10, 10) << 335;
        QTest::newRow("tall") << QSize(900, 1600) << QRect(0, 485, 900, 630) << QRect(9, 503, 883, 583)
                              << QRect(336, 848, 56, 56) << QRect(582, 558, 19, 19) << 600;
    }

    // Catches a scene that does not fill its window in the limiting
    // dimension, stands off centre, loses its proportions or takes clicks
    // somewhere other than where a block is shown.
    void fitFillsAndCentresTheScene()
    {
        QFETCH(QSize, client);
        QFETCH(QRect, scene);
        QFETCH(QRect, frame);
        QFETCH(QRect, cell25);
        QFETCH(QRect, marker1);
        QFETCH(int, marker2Left);
        m_window->setZoomChoice(ZoomChoice::Fit());
        ResizeClient(client);
        QCOMPARE(m_window->scene().zoom(), qMin(client.width() / 792.0, client.height() / 554.0));

        // The whole reference layout, 792 x 554, fills the limiting dimension, centred.
        QCOMPARE(QRect(m_window->scene().offset(), scene.size()), scene);
        // Controls and the board's boxes keep the reference layout's proportions
        // and their shared borders.
        QCOMPARE(Controls::frame(*m_window)->geometry(), frame);
        QCOMPARE(OnClient(GameWindow::CellName(24)), cell25);
        QCOMPARE(OnClient(GameWindow::MarkerName(1, 1)), marker1);
        const QRect second = OnClient(GameWindow::MarkerName(1, 2));
        QCOMPARE(second.left(), marker2Left);
        QCOMPARE(second.top(), marker1.top());

        // The Play button covers the centre cell.
        Button *play = Controls::play(*m_window);
        QCOMPARE(QRect(play->mapTo(Client(), QPoint()), play->size()), OnClient(GameWindow::CellName(12)));

        // A block takes a press on its last pixel, and not one past it.
        Controls::option(*m_window, 0)->setChecked(true);
        play->click();
        const QList<int> shownCells = m_w->ShownCells();
        QCOMPARE(shownCells.size(), 1);
        const QString block = GameWindow::CellName(shownCells.first());
        const QRect onClient = OnClient(block);
        const auto press = [this](QPoint at) {
            QWidget *target = Client()->childAt(at);
            QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(Client(), at));
        };
        press(onClient.bottomRight() + QPoint(1, 1));
        QVERIFY(m_w->Shown(block));
        press(onClient.bottomRight());
        QVERIFY(!m_w->Shown(block));
    }

    // Catches a zoom that does not come back exactly: after fit and steps,
    // actual size puts every control, font and edge where the reference layout has it.
    void actualSizeRestoresEveryControl()
    {
        const QHash<QWidget *, Placement> design = Placements(Client());
        const QHash<QString, QRect> designBoxes = BoxPlacements(Client());
        QVERIFY(design.size() > 20);
        QCOMPARE(designBoxes.size(), 25 + 15 * 3 + 225 + 1);
        m_window->setZoomChoice(ZoomChoice::Fit());
        ResizeClient(QSize(2000, 1400));
        QVERIFY(m_window->scene().zoom() > 2.5);
        QCOMPARE(Controls::loser(*m_window)->font().pixelSize(), qRound(24 * m_window->scene().zoom()));
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        QTest::keyClick(m_window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->zoomChoice().toString(), QStringLiteral("2.5"));
        m_window->setZoomChoice(ZoomChoice::Factor(1.0));
        const QHash<QWidget *, Placement> back = Placements(Client());
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            QCOMPARE(back.value(it.key()).geometry, it->geometry);
            QCOMPARE(back.value(it.key()).font, it->font);
        }
        QCOMPARE(BoxPlacements(Client()), designBoxes);
    }

    // Catches edges and lines that stay one pixel thin (or grow unevenly)
    // when everything else is zoomed.
    void linesAndEdgesGrowWithTheZoom()
    {
        m_window->setZoomChoice(ZoomChoice::Factor(3.0));
        m_window->resize(QSize(2376, 1662) + QSize(0, m_window->height() - Client()->height()));
        QTRY_COMPARE(Client()->size(), QSize(2376, 1662)); // 792 x 554 times 3
        const QImage shown = Screenshot(Client());
        const QRgb grey = qRgb(0x80, 0x80, 0x80), red = qRgb(0xFF, 0, 0);
        const QRect cell1 = OnClient(GameWindow::CellName(0));
        const QRect cell2 = OnClient(GameWindow::CellName(1));
        // The thin grid line between two cells, and the one above the board (1 pixel in the design).
        QCOMPARE(Runs(shown, QPoint(cell1.right() + 1, cell1.center().y()), QPoint(1, 0),
                      cell2.left() - cell1.right() - 1, grey),
                 QList<int>({3}));
        QCOMPARE(Runs(shown, QPoint(cell1.center().x(), cell1.top() - 1), QPoint(0, -1), cell1.height() / 4, grey),
                 QList<int>({3}));
        // The cross's upright under the board: a thin red line on a wide grey one (2 pixels).
        const QRect corner = OnClient(GameWindow::CellName(20));
        const QRect exit(Controls::exit(*m_window)->mapTo(Client(), QPoint()), Controls::exit(*m_window)->size());
        const QPoint row(corner.left(), (corner.bottom() + exit.top()) / 2);
        const int across = OnClient(GameWindow::CellName(24)).right() - corner.left();
        QCOMPARE(Runs(shown, row, QPoint(1, 0), across, red), QList<int>({3}));
        QCOMPARE(Runs(shown, row, QPoint(1, 0), across, grey), QList<int>({3}));

        // The black marker's classic edge: grey, then black, three pixels each.
        const QRect marker = OnClient(GameWindow::MarkerName(15, 1));
        QCOMPARE(marker.size(), QSize(51, 51));
        const QImage picture = shown.copy(marker);
        for (int x = 0; x < 3; ++x)
            QCOMPARE(picture.pixelColor(x, 25), QColor(0x80, 0x80, 0x80));
        for (int x = 3; x < 6; ++x)
            QCOMPARE(picture.pixelColor(x, 25), QColor(Qt::black));
        QCOMPARE(picture.pixelColor(25, 25), QColor(Qt::black));
    }

    // Catches a button whose raised edge, black focus frame or dotted focus
    // mark stays one pixel wide when the button grows with the zoom.
    void buttonEdgesAndFocusMarkGrowWithTheZoom()
    {
        QWidget window;
        window.resize(200, 200);
        auto *button = new Button(&window, QRect(10, 10, 150, 99), QStringLiteral("Play"), Font(Face::Serif, 12),
                                  QColor(0x00, 0xC0, 0x00));
        button->setZoom(3.0);
        const QColor face(0x00, 0xC0, 0x00);
        const int middle = 20; // above the caption

        QImage picture = button->grab().toImage();
        // Light top left (white, then light grey), dark bottom right (black,
        // then the grey shadow): each ring three pixels wide.
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(picture.pixelColor(x, middle), QColor(Qt::white));
            QCOMPARE(picture.pixelColor(3 + x, middle), QColor(0xDF, 0xDF, 0xDF));
            QCOMPARE(picture.pixelColor(149 - x, middle), QColor(Qt::black));
            QCOMPARE(picture.pixelColor(146 - x, middle), QColor(0x80, 0x80, 0x80));
        }
        QCOMPARE(picture.pixelColor(6, middle), face);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        picture = button->grab().toImage();
        // Focused: a black frame outside the raised edge, and a mark of
        // three-pixel dots four rings in.
        for (int x = 0; x < 3; ++x) {
            QCOMPARE(picture.pixelColor(x, middle), QColor(Qt::black));
            QCOMPARE(picture.pixelColor(3 + x, middle), QColor(Qt::white));
        }
        for (int x = 12; x < 12 + 3 * 6; ++x)
            QCOMPARE(picture.pixelColor(x, 13), ((x - 12) / 3) % 2 == 0 ? QColor(Qt::black) : face);
        QCOMPARE(picture.pixelColor(30, 15), face);
    }

    // Catches pixel art blurred when enlarged: the emblem at zoom 3 holds
    // only the colours of its picture, each pixel a 3 x 3 square.
    void pixelArtStaysBlocky()
    {
        m_window->setZoomChoice(ZoomChoice::Factor(3.0));
        Image *emblem = Controls::icon(*m_window);
        const QImage source = emblem->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                colours.insert(source.pixel(x, y));
        const QImage shown =
            emblem->grab(QRect(QPoint(), source.size() * 3)).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), source.size() * 3);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(shown.pixel(x, y), source.pixel(x / 3, y / 3));
        QVERIFY(colours.size() > 2);
    }

    // Catches the banner jumping back to its unzoomed place at its next tick,
    // a refit that forgets where it had moved to, and a tick that repaints
    // more of the zoomed window than the banner's own strip.
    void bannerMovesInZoomedSteps()
    {
        m_window->setZoomChoice(ZoomChoice::Fit());
        ResizeClient(QSize(1700, 1108)); // zoom 2, centred 58 pixels from the left
        QCOMPARE(m_window->scene().zoom(), 2.0);
        Label *banner = Controls::banner(*m_window);
        // Whatever the resize left to paint is painted before the tick.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();

        struct Painted : QObject {
            QRegion region;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint) {
                    auto *widget = static_cast<QWidget *>(watched);
                    const QRegion painted = static_cast<QPaintEvent *>(event)->region();
                    region += painted.translated(widget->mapTo(widget->window(), QPoint()));
                }
                return false;
            }
        } painted;
        // The banner and what lies under it; the frame's own animations paint inside the frame.
        banner->installEventFilter(&painted);
        Client()->installEventFilter(&painted);

        // Its ticks come when the test says: one tick, or two where the first
        // starts it again at the left edge.
        QTimer *ticks = m_w->Hold("tmrAnim");
        const auto tick = [&] {
            const int before = banner->x();
            GameWindow::Tick(ticks);
            return banner->x() - before;
        };
        int moved = tick();
        if (moved < 0) {
            QApplication::processEvents();
            painted.region = {};
            moved = tick();
        }
        QTRY_VERIFY(!painted.region.isEmpty());
        QCOMPARE(moved, 4); // 30 twips a tick, 2 pixels at actual size
        const QRect strip(banner->mapTo(m_window, QPoint(-moved, 0)), QSize(banner->width() + moved, banner->height()));
        QCOMPARE(painted.region.boundingRect().united(strip), strip);

        // Refitted, it stays where it had moved to.
        const int designLeft = (banner->x() - m_window->scene().offset().x()) / 2;
        m_window->setZoomChoice(ZoomChoice::Factor(1.0));
        QCOMPARE(banner->x(), designLeft);
    }

    // Catches the keys not reaching the zoom, or a change the settings would
    // not hear of.
    void keysSwitchAndStepTheZoom()
    {
        QSignalSpy chosen(m_window, &frmZuppix::zoomChosen);
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        ResizeClient(QSize(1600, 1100));
        QTest::keyClick(m_window, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(m_window->zoomChoice().fit);
        QCOMPARE(m_window->scene().zoom(), 1100 / 554.0);
        QTest::keyClick(m_window, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->zoomChoice(), ZoomChoice::Factor(1.75));
        QTest::keyClick(m_window, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(m_window->zoomChoice().fit);
        QTest::keyClick(m_window, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(m_window->zoomChoice(), ZoomChoice::Factor(1.0));
        QCOMPARE(chosen.size(), 4);
        QCOMPARE(chosen.last().first().value<ZoomChoice>(), ZoomChoice::Factor(1.0));
    }

    // Catches a secondary window that takes the game's factor even where it
    // would reach past the screen, or ignores it.
    void secondaryWindowsTakeTheFactorWithinTheScreen()
    {
        const QRect available = m_window->screen()->availableGeometry();
        m_window->setZoomChoice(ZoomChoice::Factor(0.75));
        {
            frmHighScores small(m_window, m_window->controller(), m_window->session(), m_window->imageStore());
            QCOMPARE(ZoomOf(&small), 0.75);
            QCOMPARE(small.size(), QSize(594, 430)); // 792 x 573 times 0.75
        }
        m_window->setZoomChoice(ZoomChoice::Factor(4.0));
        frmHighScores large(m_window, m_window->controller(), m_window->session(), m_window->imageStore());
        const qreal zoom = ZoomOf(&large);
        QVERIFY(zoom < 4.0);
        QVERIFY(large.width() <= available.width());
        QVERIFY(large.height() <= available.height());
        // Reduced no further than the screen needs (a frame is a few pixels).
        QVERIFY(large.width() >= available.width() - 10 || large.height() >= available.height() - 10);
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestZoom)
#include "test_zoom.moc"
