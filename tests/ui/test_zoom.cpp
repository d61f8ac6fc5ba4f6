// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ManualTimer.h"
#include "RecordingSoundCue.h"

#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/Zoom.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QFile>
#include <QPaintEvent>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace zuppix::ui {

// The main window's controls, found under their design names.
struct Controls {
    template <class T>
    static T *named(frmZuppix &w, const QString &name)
    {
        T *control = w.findChild<T *>(name);
        if (!control)
            qFatal("no control %s", qPrintable(name));
        return control;
    }
    template <class T>
    static T *indexed(frmZuppix &w, const char *name, int i)
    {
        return named<T>(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
    }
    static CaptionFrame *frame(frmZuppix &w) { return named<CaptionFrame>(w, QStringLiteral("fraZuppix")); }
    static Label *cell(frmZuppix &w, int i) { return indexed<Label>(w, "lblgrid", i); }
    static Label *marker(frmZuppix &w, int i) { return indexed<Label>(w, "lblmarker", i); }
    static Line *line(frmZuppix &w, int i) { return indexed<Line>(w, "lines", i); }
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
} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecordingSoundCue> m_sound;
    std::unique_ptr<ManualGame> m_game;
    std::unique_ptr<frmZuppix> m_window;

    QWidget *Client() const { return m_window->centralWidget(); }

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
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), m_folder->filePath(QStringLiteral("HighScores.dat"))));
        m_sound = std::make_unique<RecordingSoundCue>();
        m_game = std::make_unique<ManualGame>(m_folder->path());
        m_window = std::make_unique<frmZuppix>(ProgramFolders {m_folder->path(), m_folder->path()}, *m_sound,
                                               *m_game->controller);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_game.reset();
        m_sound.reset();
        m_folder.reset();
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

    void fitFillsAndCentresTheScene_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("1024x768") << QSize(1024, 716);
        QTest::newRow("1920x1080") << QSize(1920, 1028);
        QTest::newRow("3840x2160") << QSize(3840, 2108);
        QTest::newRow("1024x768 at scale 2") << QSize(512, 332);
        QTest::newRow("tall") << QSize(900, 1600);
    }

    // Catches a scene that does not fill its window in the limiting
    // dimension, stands off centre, loses its proportions or takes clicks
    // somewhere other than where a block is shown.
    void fitFillsAndCentresTheScene()
    {
        QFETCH(QSize, client);
        m_window->setZoomChoice(ZoomChoice::Fit());
        ResizeClient(client);
        const Scene &scene = m_window->scene();
        const qreal zoom = scene.zoom();
        QCOMPARE(zoom, qMin(client.width() / 792.0, client.height() / 554.0));

        // The whole design area, 792 x 554, fills the limiting dimension.
        const QRect shown(scene.offset(), Zoomed(QSize(792, 554), zoom));
        QVERIFY(qMax(shown.width() / qreal(client.width()), shown.height() / qreal(client.height())) >= 0.99);
        QVERIFY(QRect(QPoint(), client).contains(shown));
        QVERIFY(qAbs(shown.left() - (client.width() - shown.right() - 1)) <= 2);
        QVERIFY(qAbs(shown.top() - (client.height() - shown.bottom() - 1)) <= 2);

        // Controls keep their design proportions and their shared borders.
        CaptionFrame *frame = Controls::frame(*m_window);
        QCOMPARE(frame->geometry(), Zoomed(Twips(120, 240, 11655, 7695), zoom).translated(scene.offset()));
        QCOMPARE(Controls::cell(*m_window, 24)->geometry(), Zoomed(Twips(480 + 4 * 960, 720 + 4 * 960, 735, 735), zoom));
        QCOMPARE(Controls::marker(*m_window, 1)->geometry().left(), Controls::marker(*m_window, 0)->geometry().right()
                 + 1 - (Zoomed(Twips(7560 + 255), zoom) - Zoomed(Twips(7800), zoom)));
        QCOMPARE(Controls::play(*m_window)->geometry(), Controls::cell(*m_window, 12)->geometry());

        // A shown block is what lies under every point of it.
        Controls::option(*m_window, 0)->setChecked(true);
        Controls::play(*m_window)->click();
        const QList<int> shownCells = [this] {
            QList<int> cells;
            for (int i = 0; i < 25; ++i)
                if (Controls::cell(*m_window, i)->isVisible())
                    cells.append(i);
            return cells;
        }();
        QCOMPARE(shownCells.size(), 1);
        Label *block = Controls::cell(*m_window, shownCells.first());
        const QRect onClient(block->mapTo(Client(), QPoint()), block->size());
        for (const QPoint point : {onClient.topLeft(), onClient.center(), onClient.bottomRight()})
            QCOMPARE(Client()->childAt(point), block);
        QTest::mousePress(Client()->childAt(onClient.center()), Qt::LeftButton);
        QVERIFY(!block->isVisible());
    }

    // Catches a zoom that does not come back exactly: after fit and steps,
    // actual size puts every control, font and edge where the design has it.
    void actualSizeRestoresEveryControl()
    {
        const QHash<QWidget *, Placement> design = Placements(Client());
        QVERIFY(design.size() > 300);
        m_window->setZoomChoice(ZoomChoice::Fit());
        ResizeClient(QSize(2000, 1400));
        QVERIFY(m_window->scene().zoom() > 2.5);
        QCOMPARE(Controls::loser(*m_window)->font().pixelSize(), qRound(24 * m_window->scene().zoom()));
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->zoomChoice().toString(), QStringLiteral("2.5"));
        m_window->setZoomChoice(ZoomChoice::Factor(1.0));
        const QHash<QWidget *, Placement> back = Placements(Client());
        for (auto it = design.cbegin(); it != design.cend(); ++it) {
            QCOMPARE(back.value(it.key()).geometry, it->geometry);
            QCOMPARE(back.value(it.key()).font, it->font);
        }
    }

    // Catches edges and lines that stay one pixel thin (or grow unevenly)
    // when everything else is zoomed.
    void linesAndEdgesGrowWithTheZoom()
    {
        m_window->setZoomChoice(ZoomChoice::Factor(3.0));
        Line *thin = Controls::line(*m_window, 6);  // horizontal, 1 pixel in the design
        Line *wide = Controls::line(*m_window, 17); // vertical, 2 pixels
        QCOMPARE(thin->height(), 3);
        QCOMPARE(wide->width(), 6);
        QCOMPARE(Controls::line(*m_window, 0)->width(), 3);
        Label *marker = Controls::marker(*m_window, 0);
        QCOMPARE(marker->size(), QSize(51, 51));
        QCOMPARE(marker->contentsMargins(), QMargins(6, 6, 6, 6));

        // The black marker's classic edge: grey, then black, three pixels each.
        marker->setBackground(Qt::black);
        const QImage picture = marker->grab().toImage();
        for (int x = 0; x < 3; ++x)
            QCOMPARE(picture.pixelColor(x, 25), QColor(0x80, 0x80, 0x80));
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
        const QImage shown = emblem->grab(QRect(QPoint(), source.size() * 3)).toImage().convertToFormat(QImage::Format_RGB32);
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

        const int before = banner->x();
        QTRY_VERIFY(banner->x() != before && !painted.region.isEmpty());
        const int moved = banner->x() - before;
        if (moved < 0)
            QSKIP("The banner started again at the left edge meanwhile");
        QCOMPARE(moved % 4, 0); // 30 twips a tick, 2 pixels at actual size
        const QRect strip(banner->mapTo(m_window.get(), QPoint(-moved, 0)),
                          QSize(banner->width() + moved, banner->height()));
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
        QSignalSpy chosen(m_window.get(), &frmZuppix::zoomChosen);
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        ResizeClient(QSize(1600, 1100));
        QTest::keyClick(m_window.get(), Qt::Key_0, Qt::ControlModifier);
        QVERIFY(m_window->zoomChoice().fit);
        QCOMPARE(m_window->scene().zoom(), 1100 / 554.0);
        QTest::keyClick(m_window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m_window->zoomChoice(), ZoomChoice::Factor(1.75));
        QTest::keyClick(m_window.get(), Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(m_window->zoomChoice().fit);
        QTest::keyClick(m_window.get(), Qt::Key_0, Qt::ControlModifier);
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
            frmHighScores small(m_window.get(), m_window->controller().highScores(), m_window->session(), m_window->imageStore());
            QCOMPARE(ZoomOf(&small), 0.75);
            QCOMPARE(small.size(), Zoomed(TwipsSize(11880, 8595), 0.75));
        }
        m_window->setZoomChoice(ZoomChoice::Factor(4.0));
        frmHighScores large(m_window.get(), m_window->controller().highScores(), m_window->session(), m_window->imageStore());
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
