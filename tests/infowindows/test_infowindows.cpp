// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "Ink.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"

#include "game/LevelTables.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/Publisher.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmHowToPlay.h"
#include "ui/dialogs/frmScoring.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace zuppix::ui {

// Takes the URLs the desktop would have opened, so no browser starts.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void openUrl(const QUrl &url) { opened.append(url); }
};

enum class Window { HowToPlay, Scoring, About };

} // namespace zuppix::ui

Q_DECLARE_METATYPE(zuppix::ui::Window)

namespace zuppix::ui {

class TestInfoWindows : public QObject
{
    Q_OBJECT

    RecordingSoundCue m_sound;
    std::unique_ptr<ImageStore> m_store;
    std::vector<std::unique_ptr<frmAbout>> m_abouts;

    // An About window as the menu makes it, not yet shown.
    frmAbout *NewAbout()
    {
        m_abouts.push_back(std::make_unique<frmAbout>(nullptr, *m_store, m_sound));
        // Closing deletes it: the list must not delete it again.
        frmAbout *about = m_abouts.back().get();
        connect(about, &QObject::destroyed, this, [this, about] {
            for (auto &owned : m_abouts)
                if (owned.get() == about)
                    (void)owned.release();
        });
        return about;
    }
    UrlRecorder m_urls;

    static bool SamePicture(const QLabel *label, const QPixmap &pixmap)
    {
        return !pixmap.isNull() && label->pixmap().cacheKey() == pixmap.cacheKey();
    }

    int AboutWindowCount() const
    {
        int count = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout *>(w))
                ++count;
        return count;
    }

    // Runs a window modally; once it is up, act() gets the window in front.
    // False when act() left a window open, which is then closed by force.
    bool RunModal(const std::function<void()> &exec, const std::function<void(QWidget *)> &act)
    {
        ModalAnswers answers;
        answers.First<QWidget>([&](QWidget &front) { act(&front); });
        exec();
        return answers.handled() && answers.closed.isEmpty() && answers.messages.isEmpty();
    }

    static void PressKey(QWidget *window, Qt::Key key)
    {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, key);
    }

private Q_SLOTS:
    void initTestCase()
    {
        LoadFonts();
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "openUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "openUrl");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void init()
    {
        m_sound.played.clear();
        m_urls.opened.clear();
        m_store = std::make_unique<ImageStore>();
    }

    void cleanup()
    {
        m_abouts.clear();
        m_store.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(AboutWindowCount(), 0);
    }

    // Catches a changed, missing or extra line, a lone LF or a trailing line end.
    void helpTextIsTheTwentyThreeLines()
    {
        frmHowToPlay window(nullptr, *m_store);
        const QString text = window.lblData->text();
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 23);
        QCOMPARE(text.count(QLatin1Char('\n')), 22);
        QCOMPARE(text.count(QLatin1Char('\r')), 22);
        QVERIFY(!text.endsWith(QLatin1Char('\n')));

        QList<int> empty;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].isEmpty())
                empty.append(i + 1);
        QCOMPARE(empty, (QList<int> {3, 6, 10, 12, 15, 20}));

        QCOMPARE(lines.first(), QStringLiteral("o Each new game begins at level 1."));
        QCOMPARE(lines.last(), QStringLiteral("    Game play will start from where the saved game left off."));
        QCOMPARE(lines[7], QStringLiteral("    The score and number of tries to complete the level are displayed ."));
        // Every line is a point ("o ") or a continuation indented by four spaces.
        for (const QString &line : lines) {
            if (!line.isEmpty())
                QVERIFY2(line.startsWith(QLatin1String("o ")) || line.startsWith(QLatin1String("    ")),
                         qPrintable(line));
        }
    }

    // Catches a blink that starts by hiding, or one that does not toggle.
    void goodLuckIsVisibleForTheFirstSecondThenBlinks()
    {
        frmHowToPlay window(nullptr, *m_store);
        QVERIFY(window.goodLuckOn());
        QVERIFY(!window.Label1->isHidden());
        QVERIFY(window.tmrBlink.isActive());
        QCOMPARE(window.tmrBlink.interval(), 500);

        const QList<bool> shown = {true, false, true, false, true};
        for (bool visible : shown) {
            window.tmrBlink_Timer();
            QCOMPARE(!window.Label1->isHidden(), visible);
        }
    }

    void scoringRowsMatchTheScoring_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= LevelCount; ++level)
            QTest::addRow("level %d", level) << level;
    }

    // Catches a wrong number, a row in the wrong label or colour, or trailing spaces.
    void scoringRowsMatchTheScoring()
    {
        QFETCH(int, level);
        frmScoring window(nullptr, *m_store);
        Label *row = window.lbls[frmScoring::RowLabel(level)];
        const QString text = row->text();

        QVERIFY(text.startsWith(QLatin1Char(' ')));
        QVERIFY(!text.endsWith(QLatin1Char(' ')));
        const QStringList numbers = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(numbers,
                 (QStringList {QString::number(level), QString::number(100 * level), QString::number(75 * level),
                               QString::number(175 * level)}));
        QCOMPARE(row->textColor(), Color(LevelColor(level)));
        QCOMPARE(row->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    // The rows' texts were spaced for a face with wider spaces: each column of
    // numbers must still stand under its heading, right-aligned row on row.
    void scoringNumbersStandUnderTheirHeadings()
    {
        frmScoring window(nullptr, *m_store);
        window.show();
        const QImage shot = Screenshot(&window);
        const QRgb black = qRgb(0, 0, 0);
        QList<InkRun> headings;
        for (int index : {0, 1, 2, 4}) {
            const QRect box = window.lbls[index]->geometry();
            const QList<InkRun> ink = InkRuns(shot, box, black, box.width());
            QCOMPARE(ink.size(), 1);
            headings.append(ink.first());
        }
        for (int column = 0; column < 4; ++column) {
            int leftmost = INT_MAX, rightmost = INT_MIN, lowestRight = INT_MAX;
            for (int level = 1; level <= LevelCount; ++level) {
                const QRect box = window.lbls[frmScoring::RowLabel(level)]->geometry();
                const QList<InkRun> numbers = InkRuns(shot, box, black, 8);
                QCOMPARE(numbers.size(), 4);
                leftmost = qMin(leftmost, numbers[column].left);
                rightmost = qMax(rightmost, numbers[column].right);
                lowestRight = qMin(lowestRight, numbers[column].right);
            }
            // The level numbers are centred by their texts (one space more
            // before a single digit); the other columns are right-aligned.
            if (column > 0)
                QVERIFY2(rightmost - lowestRight <= 2, "the numbers of a column are right-aligned");
            QVERIFY2(leftmost >= headings[column].left - 2 && rightmost <= headings[column].right + 2,
                     "a column of numbers stands under its heading");
        }
    }

    // Catches a layout that lost the gaps between the three-level groups.
    void scoringRowsStandInGroupsOfThree()
    {
        frmScoring window(nullptr, *m_store);
        const auto gapAbove = [&](int level) {
            return window.lbls[frmScoring::RowLabel(level)]->y() - window.lbls[frmScoring::RowLabel(level - 1)]->y();
        };
        const int rowGap = gapAbove(2);
        for (int level = 2; level <= LevelCount; ++level) {
            if ((level - 1) % 3 == 0)
                QVERIFY2(gapAbove(level) > rowGap, qPrintable(QStringLiteral("level %1 starts a group").arg(level)));
            else
                QCOMPARE(gapAbove(level), rowGap);
        }

        const QString top = window.lbls[frmScoring::RowLabel(15)]->text();
        const auto spaces = [](int n) { return QString(n, QLatin1Char(' ')); };
        QCOMPARE(top,
                 spaces(3) + QStringLiteral("15") + spaces(25) + QStringLiteral("1500") + spaces(34)
                     + QStringLiteral("1125") + spaces(35) + QStringLiteral("2625"));
        QCOMPARE(window.lbls[18]->textColor(), Color(0x00C000));
        QCOMPARE(window.lbls[20]->text(), QStringLiteral("Highest Possible Score Is 21000"));
        QCOMPARE(window.lbls[19]->text(),
                 QStringLiteral("Bonus points are only awarded for levels completed within 1 to 15 tries."
                                "  The Fewer the tries, the larger the bonus."));
    }

    void captionsAndIcons_data()
    {
        QTest::addColumn<Window>("kind");
        QTest::addColumn<QString>("caption");
        QTest::newRow("How To Play") << Window::HowToPlay << QStringLiteral("How To Play Zuppix");
        QTest::newRow("Scoring") << Window::Scoring << QStringLiteral("Zuppix Scoring System");
        QTest::newRow("About") << Window::About << QStringLiteral("About Zuppix");
    }

    // Catches a wrong caption, a missing window icon or a window placed by the system.
    void captionsAndIcons()
    {
        QFETCH(Window, kind);
        QFETCH(QString, caption);
        std::unique_ptr<QDialog> owned;
        QDialog *window = nullptr;
        if (kind == Window::About) {
            window = NewAbout();
        } else {
            if (kind == Window::HowToPlay)
                owned = std::make_unique<frmHowToPlay>(nullptr, *m_store);
            else
                owned = std::make_unique<frmScoring>(nullptr, *m_store);
            window = owned.get();
            const QPoint origin = QGuiApplication::primaryScreen()->geometry().topLeft();
            QCOMPARE(window->geometry(), QRect(4, 23, 792, 573).translated(origin));
        }
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), caption);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->windowIcon().pixmap(32).toImage(), ImageStore::WindowIcon().pixmap(32).toImage());
    }

    // Catches a version taken from somewhere that is not set, or printed with zeros.
    void aboutShowsTitleVersionAndLink()
    {
        frmAbout *about = NewAbout();
        QVERIFY(about);
        QCOMPARE(about->lblTitle->text(), QStringLiteral("Zuppix"));
        QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 2.3.1"));
        QVERIFY(!about->lblDisclaimer->text().isEmpty());
        QCOMPARE(about->lblVisitSite->text(), PublisherAddress);
        QCOMPARE(about->lblVisitSite->toolTip(), QStringLiteral("Click to visit ") + PublisherDomain);
        QVERIFY(about->lblVisitSite->font().underline());
        // The address stays on one line, centred where its box was laid out.
        QVERIFY(about->lblVisitSite->fontMetrics().horizontalAdvance(PublisherAddress)
                <= about->lblVisitSite->contentsRect().width());
        QVERIFY(qAbs(about->lblVisitSite->geometry().center().x() - 380) <= 1);
        QCOMPARE(about->imgDuck->toolTip(), QStringLiteral("Click Me"));
        QCOMPARE(about->imgClickMe->toolTip(), QStringLiteral("Click me (or the duck)"));
        QVERIFY(!(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }

    // A fixed dialog border: restored, the window cannot be resized from its
    // designed size; maximised, it fills the screen.
    void aboutKeepsItsSizeWhenRestored()
    {
        frmAbout *about = NewAbout();
        QVERIFY(about);
        const QSize designed(794, 575);
        QCOMPARE(about->minimumSize(), designed);
        QCOMPARE(about->maximumSize(), designed);
        about->setWindowState(Qt::WindowMaximized);
        QVERIFY(about->maximumSize().width() > designed.width());
        about->setWindowState(Qt::WindowNoState);
        QCOMPARE(about->minimumSize(), designed);
        QCOMPARE(about->maximumSize(), designed);
    }

    // Catches a store that makes a window to read its frames from, or decodes
    // a picture again; and an About window that starts its animations
    // anywhere but at their beginning, or ticks on once closed.
    void storeReadsFramesWithoutAWindowAndAboutStartsAfresh()
    {
        const QPixmap icon3 = m_store->IconFrame(3);
        m_store->DuckFrame(2);
        QCOMPARE(AboutWindowCount(), 0);
        QCOMPARE(m_store->IconFrame(3).cacheKey(), icon3.cacheKey());

        QPointer<frmAbout> about = NewAbout();
        QCOMPARE(about->windowTitle(), QStringLiteral("About Zuppix"));
        QCOMPARE(about->duckFrame(), qint16(-1));
        QCOMPARE(about->iconAnimation().iconFrame(), qint16(-1));
        QVERIFY(about->clickMeOn());
        QVERIFY(about->Timer1.isActive());
        QCOMPARE(about->Timer1.interval(), 100);
        QVERIFY(about->Timer2.isActive());
        QCOMPARE(about->Timer2.interval(), 1000);
        QVERIFY(about->iconAnimation().tmrIcon().isActive());
        QVERIFY(!about->iconAnimation().tmrIconWait().isActive());
        about->Timer1_Timer();
        about->Timer1_Timer();
        QCOMPARE(about->duckFrame(), qint16(1));

        about->cmdClose_Click();
        QVERIFY(!about->Timer1.isActive()); // a closed window does not tick on
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about.isNull());
    }

    // Catches a window that opens normal-sized or survives its closing.
    void aboutOpensMaximisedAndGoesWhenClosed()
    {
        bool visible = false;
        bool maximised = false;
        const bool closed = RunModal([&] { frmAbout::ShowModal(nullptr, *m_store, m_sound); },
                                     [&](QWidget *front) {
                                         auto *about = qobject_cast<frmAbout *>(front);
                                         visible = about && about->isVisible();
                                         maximised = about && about->isMaximized();
                                         if (about)
                                             about->cmdClose_Click();
                                     });
        QVERIFY(closed);
        QVERIFY(visible);
        QVERIFY(maximised);
        QCOMPARE(AboutWindowCount(), 0); // gone as soon as the modal run returns
    }

    void aboutClosesOnEnterAndEsc_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    // Catches a Close button that is not the default or cancel button.
    void aboutClosesOnEnterAndEsc()
    {
        QFETCH(Qt::Key, key);
        bool wasAbout = false;
        const bool closed = RunModal([&] { frmAbout::ShowModal(nullptr, *m_store, m_sound); },
                                     [&](QWidget *front) {
                                         wasAbout = qobject_cast<frmAbout *>(front) != nullptr;
                                         PressKey(front, key);
                                     });
        QVERIFY(closed);
        QVERIFY(wasAbout);
        QCOMPARE(AboutWindowCount(), 0);
    }

    void infoWindowsIgnoreEnterAndEsc_data()
    {
        QTest::addColumn<Window>("kind");
        QTest::newRow("How To Play") << Window::HowToPlay;
        QTest::newRow("Scoring") << Window::Scoring;
    }

    // Catches the dialog's default Esc and Enter handling closing these windows,
    // and a Close button or close box that does not close them.
    void infoWindowsIgnoreEnterAndEsc()
    {
        QFETCH(Window, kind);
        std::unique_ptr<QDialog> window;
        Button *close = nullptr;
        if (kind == Window::HowToPlay) {
            auto w = std::make_unique<frmHowToPlay>(nullptr, *m_store);
            close = w->cmdClose;
            window = std::move(w);
        } else {
            auto w = std::make_unique<frmScoring>(nullptr, *m_store);
            close = w->Command1;
            window = std::move(w);
        }

        bool openAfterKeys = false;
        bool closed = RunModal([&] { window->exec(); },
                               [&](QWidget *front) {
                                   for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                                       PressKey(front, key);
                                   openAfterKeys = front->isVisible();
                                   QTest::mouseClick(close, Qt::LeftButton);
                               });
        QVERIFY(closed);
        QVERIFY(openAfterKeys);
        QVERIFY(!window->isVisible());

        // The title bar's close box ends the window the same way.
        closed = RunModal([&] { window->exec(); }, [&](QWidget *front) { front->close(); });
        QVERIFY(closed);
        QVERIFY(!window->isVisible());
    }

    void aboutPicturesPlayTheDuckClip_data()
    {
        QTest::addColumn<bool>("clickMe");
        QTest::newRow("duck") << false;
        QTest::newRow("click me") << true;
    }

    // Catches a picture that plays nothing or another clip.
    void aboutPicturesPlayTheDuckClip()
    {
        QFETCH(bool, clickMe);
        frmAbout *about = NewAbout();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mouseClick(clickMe ? about->imgClickMe : about->imgDuck, Qt::LeftButton);
        QCOMPARE(m_sound.played, (QList<Cue> {Cue::Duck}));
        about->cmdClose_Click();
    }

    // Catches a link that opens something other than the address it shows.
    void aboutLinkOpensTheShownAddress()
    {
        frmAbout *about = NewAbout();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::mouseClick(about->lblVisitSite, Qt::LeftButton);
        QCOMPARE(m_urls.opened, (QList<QUrl> {QUrl(QStringLiteral("https://") + PublisherAddress)}));
        QVERIFY(m_sound.played.isEmpty());
        about->cmdClose_Click();
    }

    void iconFramesRunWithThePause_data()
    {
        QTest::addColumn<Window>("kind");
        QTest::addColumn<int>("firstFrame");
        QTest::newRow("About") << Window::About << 0;
        QTest::newRow("How To Play") << Window::HowToPlay << 1;
        QTest::newRow("Scoring") << Window::Scoring << 1;
    }

    // Catches a window that starts its emblem from the wrong counter, does not
    // run it from creation, or draws it into another picture.
    void iconFramesRunWithThePause()
    {
        QFETCH(Window, kind);
        QFETCH(int, firstFrame);
        std::unique_ptr<QDialog> owned;
        QLabel *image = nullptr;
        std::function<void()> tick;
        std::function<void()> pause;
        IconAnimation *animation = nullptr;
        if (kind == Window::About) {
            frmAbout *about = NewAbout();
            image = about->Image1;
            animation = &about->iconAnimation();
            tick = [about] { about->tmrIcon_Timer(); };
            pause = [about] { about->tmrIconWait_Timer(); };
        } else if (kind == Window::HowToPlay) {
            auto w = std::make_unique<frmHowToPlay>(nullptr, *m_store);
            image = w->Image1;
            animation = &w->iconAnimation();
            tick = [p = w.get()] { p->tmrIcon_Timer(); };
            pause = [p = w.get()] { p->tmrIconWait_Timer(); };
            owned = std::move(w);
        } else {
            auto w = std::make_unique<frmScoring>(nullptr, *m_store);
            image = w->Image1;
            animation = &w->iconAnimation();
            tick = [p = w.get()] { p->tmrIcon_Timer(); };
            pause = [p = w.get()] { p->tmrIconWait_Timer(); };
            owned = std::move(w);
        }
        // Until the first tick the emblem is the full staircase: the About
        // window's 33-pixel one, the window icon in the others.
        QVERIFY(SamePicture(image, kind == Window::About ? ImageStore::Staircase() : ImageStore::ProgramIcon()));
        QVERIFY(animation->tmrIcon().isActive());
        QCOMPARE(animation->tmrIcon().interval(), 100);
        QCOMPARE(animation->tmrIconWait().interval(), 1000);

        QList<int> frames;
        for (int i = 0; i < 20; ++i) {
            tick();
            frames.append(animation->iconFrame());
            QVERIFY(SamePicture(image, m_store->IconFrame(animation->iconFrame())));
        }
        // Frame 14 holds until the pause is over; ticks in between change nothing.
        QList<int> expected;
        for (int k = firstFrame; k <= 14; ++k)
            expected.append(k);
        while (expected.size() < 20)
            expected.append(14);
        QCOMPARE(frames, expected);
        QVERIFY(!animation->tmrIcon().isActive());
        QVERIFY(animation->tmrIconWait().isActive());

        pause();
        tick();
        QCOMPARE(animation->iconFrame(), qint16(0));
        QVERIFY(SamePicture(image, m_store->IconFrame(0)));
        tick();
        QCOMPARE(animation->iconFrame(), qint16(1));
    }

    // Catches a duck that skips or repeats frames, is stretched, or a click-me
    // that starts by hiding.
    void aboutDuckAndClickMeRunTickByTick()
    {
        frmAbout *about = NewAbout();
        QVERIFY(SamePicture(about->imgDuck, m_store->DuckFrame(0)));
        QCOMPARE(about->imgDuck->size(), QSize(160, 200));
        QVERIFY(!about->imgDuck->hasScaledContents());
        QVERIFY(about->imgClickMe->hasScaledContents());

        const QList<int> duckFrames = {0, 1, 2, 3, 4, 0, 1};
        for (int frame : duckFrames) {
            about->Timer1_Timer();
            QCOMPARE(about->duckFrame(), qint16(frame));
            QVERIFY(SamePicture(about->imgDuck, m_store->DuckFrame(frame)));
        }

        QVERIFY(!about->imgClickMe->isHidden());
        const QList<bool> clickMeShown = {true, false, true, false};
        for (bool shown : clickMeShown) {
            about->Timer2_Timer();
            QCOMPARE(!about->imgClickMe->isHidden(), shown);
        }
    }

    // Catches the shared duck step running past the last frame or writing its
    // counter wrong, for the main window's use of it as much as the About one.
    void sharedDuckStepAndBlink()
    {
        QLabel duck;
        qint16 frame = 3;
        StepDuck(frame, &duck, *m_store);
        QCOMPARE(frame, qint16(4));
        StepDuck(frame, &duck, *m_store);
        QCOMPARE(frame, qint16(0));
        QVERIFY(SamePicture(&duck, m_store->DuckFrame(0)));

        QWidget clickMe;
        bool on = false;
        Blink(on, &clickMe);
        QVERIFY(clickMe.isHidden());
        QVERIFY(on);
        Blink(on, &clickMe);
        QVERIFY(!clickMe.isHidden());
        QVERIFY(!on);
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestInfoWindows)
#include "test_infowindows.moc"
