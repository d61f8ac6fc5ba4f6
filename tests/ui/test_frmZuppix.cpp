#include "Ink.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"
#include "TestFiles.h"

#include "ui/Controls.h"
#include "ui/Look.h"
#include "ui/IconAnimation.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/main/frmZuppix.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace zuppix::ui {

class TestFrmZuppix : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecordingSoundCue> m_sound;
    std::unique_ptr<frmZuppix> m_window;

    QList<int> VisibleCells() const
    {
        QList<int> cells;
        for (int i = 0; i < 25; ++i)
            if (m_window->lblgrid[i]->isVisible())
                cells.append(i);
        return cells;
    }

    void HitAll()
    {
        for (int i : VisibleCells())
            QTest::mousePress(m_window->lblgrid[i], Qt::LeftButton);
    }

    // Plays the current level to its end without a miss.
    void ClearLevel()
    {
        const int level = m_window->m_game.state().level;
        for (int target = 1; target <= TargetsPerLevel(level); ++target) {
            HitAll();
            m_window->tmrPlay_Timer();
        }
    }

    void ChooseMasterAndPlay()
    {
        m_window->optDiff[2]->setChecked(true);
        QTest::mouseClick(m_window->cmdPlay, Qt::LeftButton);
    }

    // Row n of the staircase holds 16 - n black markers; the rest are hidden.
    void VerifyBlackStaircase()
    {
        for (int level = 1; level <= 15; ++level) {
            for (int target = 1; target <= 15; ++target) {
                Label *marker = m_window->lblmarker[(level - 1) * 15 + target - 1];
                QCOMPARE(marker->isVisible(), target <= 16 - level);
                if (target <= 16 - level)
                    QCOMPARE(marker->background(), QColor(Qt::black));
            }
        }
    }

    // A saved Beginner game "two" with levels 1 and 2 done.
    void WriteSavedGame()
    {
        WriteRaw(m_folder->filePath(QStringLiteral("filetable.dat")), TableBytes({QStringLiteral("two")}));
        WriteRaw(m_folder->filePath(QStringLiteral("two.dat")), "1,2\r\n1,175\r\n2,250\r\n");
    }

    // Runs command, which opens the File Handler modally, and answers the
    // window with action once it is up.
    void WithFileHandler(const std::function<void()> &command, const std::function<void(frmFileHandler &)> &action)
    {
        ModalAnswers answers;
        answers.First<frmFileHandler>(action);
        command();
        QVERIFY(answers.handled());
    }

    // Loads "two" through Load Game: picked, main action, the delayed close.
    void LoadTwo()
    {
        WithFileHandler([this] { m_window->mnuLoad_Click(); },
                        [](frmFileHandler &w) {
                            w.lstFiles->setCurrentItem(w.lstFiles->findItems(QStringLiteral("two"), Qt::MatchExactly).first());
                            w.lblCover_Click();
                            w.tmrUnload_Timer();
                        });
    }

private Q_SLOTS:
    void initTestCase() { LoadFonts(); }

    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), m_folder->filePath(QStringLiteral("HighScores.dat"))));
        m_sound = std::make_unique<RecordingSoundCue>();
        m_window = std::make_unique<frmZuppix>(m_folder->path(), *m_sound);
        m_window->setNamePrompt([](const QString &) { return QStringLiteral("Ace"); });
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_sound.reset();
        m_folder.reset();
    }

    void startUpIsTheChoosingState()
    {
        frmZuppix &w = *m_window;
        QCOMPARE(w.lblLoser->text(), QStringLiteral("Choose A Difficulty Level"));
        QVERIFY(w.lblLoser->isVisible());
        QVERIFY(w.tmrChooseDiff.isActive());
        QVERIFY(!w.tmrFinalScore.isActive());
        QVERIFY(w.cmdLoadGame->isVisible());
        QVERIFY(!w.cmdPlay->isVisible() && !w.cmdRepeat->isVisible() && !w.cmdRestart->isVisible());
        for (OptionButton *option : w.optDiff)
            QVERIFY(option->isVisible() && !option->isChecked());
        QCOMPARE(w.m_game.state().difficulty, Difficulty::None);
        VerifyBlackStaircase();
        QCOMPARE(w.lblTries[0]->text(), QStringLiteral("0"));
        QCOMPARE(w.lblScores[14]->background(), QColor(Qt::black));
        QCOMPARE(w.lblLevels[14]->background(), Color(0x00C000));
        QCOMPARE(m_sound->played, QList<Cue>({Cue::StartUp}));
        QCOMPARE(m_sound->openedFrom, QStringList({m_folder->path()}));
        QVERIFY(w.isMaximized());
    }

    // The Play button hides the centre cell, and takes the clicks there.
    void playCoversTheCentreCell()
    {
        frmZuppix &w = *m_window;
        QCOMPARE(w.cmdPlay->geometry(), w.lblgrid[12]->geometry());
        w.optDiff[0]->setChecked(true);
        const QPoint centre = w.lblgrid[12]->geometry().center();
        QCOMPARE(w.fraZuppix->childAt(centre), static_cast<QWidget *>(w.cmdPlay));
        // Maximised, the frame keeps its place and the rest is black.
        QVERIFY(w.centralWidget()->width() >= w.fraZuppix->geometry().right());
        QCOMPARE(w.centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void choosingADifficultyFillsTargetTimes_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level3");
        QTest::addColumn<int>("level13");
        QTest::newRow("Beginner") << 0 << "BEGINNER   LEVEL" << 1400 << 3000;
        QTest::newRow("Intermediate") << 1 << "INTERMEDIATE   LEVEL" << 1200 << 1800;
        QTest::newRow("Master") << 2 << "MASTER   LEVEL" << 800 << 1400;
    }
    void choosingADifficultyFillsTargetTimes()
    {
        QFETCH(int, option);
        QFETCH(QString, caption);
        QFETCH(int, level3);
        QFETCH(int, level13);
        frmZuppix &w = *m_window;
        QTest::mouseClick(w.optDiff[option], Qt::LeftButton, {}, QPoint(8, w.optDiff[option]->height() / 2));
        QCOMPARE(int(w.m_game.state().difficulty), option + 1);
        QCOMPARE(w.lblDiffLevel->text(), caption);
        QCOMPARE(w.m_game.state().targetTime[3], level3);
        QCOMPARE(w.m_game.state().targetTime[13], level13);
        QVERIFY(w.cmdPlay->isVisible());
        QVERIFY(!w.lblLoser->isVisible() && !w.cmdLoadGame->isVisible() && !w.tmrChooseDiff.isActive());
        for (OptionButton *o : w.optDiff)
            QVERIFY(!o->isVisible());
        QCOMPARE(m_sound->played.last(), Cue::Difficulty);
    }

    // A block vanishes on mouse-down, and clearing early brings nothing sooner.
    void blocksVanishOnMouseDownAndTargetsWaitForTheirTime()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        QVERIFY(w.tmrPlay.isActive());
        QCOMPARE(w.tmrPlay.interval(), 1000);
        QCOMPARE(w.tmrPlay.timerType(), Qt::PreciseTimer);
        const QList<int> cells = VisibleCells();
        QCOMPARE(cells.size(), 1);
        QCOMPARE(w.lblgrid[cells[0]]->background(), Color(LevelColor(1)));
        QTest::mousePress(w.lblgrid[cells[0]], Qt::RightButton);
        QVERIFY(!w.lblgrid[cells[0]]->isVisible());
        QTest::qWait(5);
        QVERIFY(VisibleCells().isEmpty());
        QCOMPARE(w.m_game.state().targetNo, 1);
        w.tmrPlay_Timer();
        QCOMPARE(VisibleCells().size(), 1);
        QCOMPARE(w.m_game.state().targetNo, 2);
        QCOMPARE(w.lblmarker[0]->background(), Color(LevelColor(1)));
    }

    void failureThenRepeatRestartsTheSameLevel()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        ClearLevel();
        w.cmdProceed_Click();
        w.tmrWait_Timer();
        HitAll();
        w.tmrPlay_Timer(); // target 1 of level 2 cleared
        w.tmrPlay_Timer(); // target 2 left on the board
        QCOMPARE(w.lblLoser->text(), QStringLiteral(" Too Slow!   Try Again"));
        QVERIFY(w.lblLoser->isVisible() && w.cmdRepeat->isVisible() && w.cmdRestart->isVisible());
        QVERIFY(!w.tmrPlay.isActive());
        QVERIFY(VisibleCells().isEmpty());
        QCOMPARE(w.lblTries[1]->text(), QStringLiteral("1"));
        QCOMPARE(w.lblTries[1]->background(), Color(LevelColor(2)));
        QCOMPARE(w.lblmarker[15]->background(), Color(LevelColor(2)));

        QTest::mouseClick(w.cmdRepeat, Qt::LeftButton);
        QCOMPARE(w.lblmarker[15]->background(), QColor(Qt::black));
        QVERIFY(w.cmdPlay->isVisible() && !w.cmdRepeat->isVisible() && !w.lblLoser->isVisible());
        QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
        QCOMPARE(w.m_game.state().level, 2);
        QCOMPARE(w.m_game.state().targetNo, 1);
        QCOMPARE(w.m_game.state().tries[2], 1);
        QCOMPARE(VisibleCells().size(), 1);
        ClearLevel();
        QCOMPARE(w.lblTries[1]->text(), QStringLiteral("2"));
        QCOMPARE(w.lblScores[1]->text(), QString::number(200 + 5 * 2 * 14));
    }

    // Every block of a played target reaches the history, a miss as a miss,
    // a repeated level under the same game and its next try; a target taken
    // back by New Game counts nothing; a restart is a new game.
    void playedTargetsGoToTheHistory()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        const QList<int> first = VisibleCells();
        HitAll();
        w.tmrPlay_Timer();
        const QList<int> missed = VisibleCells();
        w.tmrPlay_Timer(); // target 2 left on the board
        QTest::mouseClick(w.cmdRepeat, Qt::LeftButton);
        QTest::mouseClick(w.cmdPlay, Qt::LeftButton);
        HitAll();
        w.tmrPlay_Timer();
        w.mnuNewGame_Click(); // target 2 of the second try, withdrawn
        w.historyWriter().Flush();

        const HistoryContents history = w.historyWriter().history().Read();
        QCOMPARE(history.damaged, 0);
        QCOMPARE(history.records.size(), 3);
        const ReactionRecord &hit = history.records[0];
        QCOMPARE(hit.cell, first[0] + 1);
        QVERIFY(hit.hit());
        QCOMPARE(hit.difficulty, Difficulty::Master);
        QCOMPARE(hit.level, 1);
        QCOMPARE(hit.target, 1);
        QCOMPARE(hit.tryNumber, 1);
        QCOMPARE(history.records[1].cell, missed[0] + 1);
        QVERIFY(!history.records[1].hit());
        QCOMPARE(history.records[1].target, 2);
        QCOMPARE(history.records[2].tryNumber, 2);
        QCOMPARE(history.records[2].target, 1);
        for (const ReactionRecord &record : history.records)
            QCOMPARE(record.game, hit.game);

        ChooseMasterAndPlay();
        HitAll();
        w.tmrPlay_Timer();
        w.historyWriter().Flush();
        const HistoryContents after = w.historyWriter().history().Read();
        QCOMPARE(after.records.size(), 4);
        QVERIFY(after.records[3].game != hit.game);
    }

    void levelDoneThenPauseStartsTheNextLevel()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        ClearLevel();
        QCOMPARE(w.lblTries[0]->text(), QStringLiteral("1"));
        QCOMPARE(w.lblScores[0]->text(), QStringLiteral("175"));
        QCOMPARE(w.lblScores[0]->background(), Color(LevelColor(1)));
        QVERIFY(w.cmdProceed->isVisible() && w.cmdRestart->isVisible());
        QCOMPARE(m_sound->played.last(), Cue::LevelCompleted);
        QTest::mouseClick(w.cmdProceed, Qt::LeftButton);
        QVERIFY(!w.cmdProceed->isVisible() && !w.cmdRestart->isVisible());
        QVERIFY(w.tmrWait.isActive());
        QCOMPARE(w.tmrWait.interval(), 3000);
        QVERIFY(VisibleCells().isEmpty());
        w.tmrWait_Timer();
        QVERIFY(!w.tmrWait.isActive());
        QVERIFY(w.tmrPlay.isActive());
        QCOMPARE(w.tmrPlay.interval(), 900);
        QCOMPARE(VisibleCells().size(), 1);
        QCOMPARE(w.lblgrid[VisibleCells()[0]]->background(), Color(LevelColor(2)));
    }

    void restartRestoresTheChoosingState()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        ClearLevel();
        QTest::mouseClick(w.cmdRestart, Qt::LeftButton);
        VerifyBlackStaircase();
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(w.lblTries[i]->text(), QStringLiteral("0"));
            QCOMPARE(w.lblScores[i]->background(), QColor(Qt::black));
        }
        for (OptionButton *option : w.optDiff)
            QVERIFY(option->isVisible() && !option->isChecked());
        QVERIFY(w.lblDiffLevel->text().isEmpty());
        QCOMPARE(w.lblLoser->text(), QStringLiteral("Choose A Difficulty Level"));
        QVERIFY(w.tmrChooseDiff.isActive() && w.cmdLoadGame->isVisible());
        QCOMPARE(w.m_game.state().difficulty, Difficulty::Master);
        QCOMPARE(m_sound->played.last(), Cue::Restart);
        // The same option can be chosen again and runs the choice again.
        w.optDiff[2]->setChecked(true);
        QVERIFY(w.cmdPlay->isVisible());
    }

    // New Game during a target or the pause must leave no stale tick behind.
    void newGameStopsPlayAndPause()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        w.mnuNewGame->trigger();
        QVERIFY(!w.tmrPlay.isActive());
        QVERIFY(VisibleCells().isEmpty());
        ChooseMasterAndPlay();
        ClearLevel();
        w.cmdProceed_Click();
        w.mnuNewGame_Click();
        QVERIFY(!w.tmrWait.isActive() && !w.cmdProceed->isVisible());
        QCOMPARE(w.m_game.state().level, 1);
        QCOMPARE(m_sound->played.count(Cue::StartUp), 3);
    }

    // A target or the pause left running would count a try or start a level
    // in the loaded game.
    void loadStopsATargetOrThePause_data()
    {
        QTest::addColumn<bool>("inPause");
        QTest::newRow("target") << false;
        QTest::newRow("pause") << true;
    }
    void loadStopsATargetOrThePause()
    {
        QFETCH(bool, inPause);
        frmZuppix &w = *m_window;
        WriteSavedGame();
        ChooseMasterAndPlay();
        if (inPause) {
            ClearLevel();
            w.cmdProceed_Click();
            QVERIFY(w.tmrWait.isActive());
        }
        LoadTwo();
        QVERIFY(!w.tmrPlay.isActive());
        QVERIFY(!w.tmrWait.isActive());
        QVERIFY(VisibleCells().isEmpty());
        QVERIFY(w.cmdPlay->isVisible());
        QVERIFY(!w.cmdProceed->isVisible() && !w.cmdRestart->isVisible());
        QCOMPARE(w.m_game.state().level, 3);
    }

    // The load turns the saved option on; that choice must stay silent, so the
    // clip is heard once, after the window has closed.
    void loadPlaysTheDifficultyClipOnce()
    {
        WriteSavedGame();
        m_sound->played.clear();
        LoadTwo();
        QCOMPARE(m_sound->played, QList<Cue>({Cue::Difficulty}));
        QCOMPARE(m_window->lblDiffLevel->text(), QStringLiteral("BEGINNER   LEVEL"));
    }

    // A finished save must not look like a finished load: a Load Game closed
    // through its title bar afterwards changes nothing and plays nothing.
    void saveClearsFileDoneWhenItsWindowCloses()
    {
        frmZuppix &w = *m_window;
        WriteSavedGame();
        LoadTwo();
        WithFileHandler([&w] { w.mnuSave_Click(); },
                        [](frmFileHandler &window) {
                            window.txtFileName->setText(QStringLiteral("Mine"));
                            window.lblCover_Click();
                            window.tmrUnload_Timer();
                        });
        QVERIFY(QFile::exists(m_folder->filePath(QStringLiteral("Mine.dat"))));
        QVERIFY(!w.m_session.FileDone);

        ChooseMasterAndPlay();
        m_sound->played.clear();
        WithFileHandler([&w] { w.mnuLoad_Click(); }, [](frmFileHandler &window) { window.close(); });
        QVERIFY(m_sound->played.isEmpty());
        QVERIFY(!VisibleCells().isEmpty());
    }

    // New Game turns the prompt's blink and the icon animation on; timers
    // already running keep their phase rather than start a full interval anew.
    void newGameLeavesRunningTimersInPhase()
    {
        frmZuppix &w = *m_window;
        QTimer &icon = w.m_icon->tmrIcon();
        QVERIFY(w.tmrChooseDiff.isActive() && icon.isActive());
        const int blink = w.tmrChooseDiff.timerId();
        const int frames = icon.timerId();
        w.mnuNewGame_Click();
        QCOMPARE(w.tmrChooseDiff.timerId(), blink);
        QCOMPARE(icon.timerId(), frames);

        w.optDiff[0]->setChecked(true); // the choice stops the blink
        icon.stop();
        w.mnuNewGame_Click();
        QVERIFY(w.tmrChooseDiff.isActive() && icon.isActive());
    }

    // Each option is a Tab stop in the window's order; arrows still move
    // between them.
    void tabVisitsEveryOption()
    {
        frmZuppix &w = *m_window;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.cmdExit->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> order = {w.optDiff[0], w.optDiff[1], w.optDiff[2], w.cmdHelp, w.cmdLoadGame, w.cmdExit};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(w.cmdExit, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmdLoadGame));

        w.optDiff[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.optDiff[0], Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.optDiff[1]));
        QTest::keyClick(w.optDiff[1], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.optDiff[2]));
    }

    // Restored, the window's client area below the menu bar has its designed size.
    void restoredClientAreaIsBelowTheMenuBar()
    {
        frmZuppix w(m_folder->path(), *m_sound);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.centralWidget()->size(), QSize(792, 554));
        QCOMPARE(w.centralWidget()->y(), w.menuBar()->geometry().bottom() + 1);
    }

    // The top-ten prompt is wide enough for its whole title.
    void namePromptShowsItsWholeTitle()
    {
        frmZuppix w(m_folder->path(), *m_sound);
        const QString title = QStringLiteral("Zuppix (Master Level) Top Ten");
        int width = 0;
        int titleWidth = 0;
        ModalAnswers answers;
        answers.First<QInputDialog>([&](QInputDialog &prompt) {
            QCOMPARE(prompt.windowTitle(), title);
            QFont bold = prompt.font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            width = prompt.width();
            prompt.setTextValue(QStringLiteral("Ace"));
            prompt.accept();
        });
        QCOMPARE(w.m_namePrompt(title), QStringLiteral("Ace"));
        QVERIFY(answers.handled());
        // Room for the title bar's icon and its three buttons beside the text.
        QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(titleWidth)));
    }

    // A button's face is exactly its colour, flat, inside the classic raised
    // edge; pressed it sinks, with focus it is framed and marked, disabled its
    // caption is grey.
    void buttonsAreDrawnInTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("face");
        QTest::newRow("Exit") << "Exit" << Color(0x0000FF);
        QTest::newRow("Play") << "Play" << Color(0x00C000);
        QTest::newRow("Help") << "Help" << Color(0x8080FF);
        QTest::newRow("Load Saved Game") << "Load Saved Game" << Color(0x8080FF);
    }
    void buttonsAreDrawnInTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, face);
        frmZuppix &w = *m_window;
        const QMap<QString, Button *> buttons = {{QStringLiteral("Exit"), w.cmdExit},
                                                 {QStringLiteral("Play"), w.cmdPlay},
                                                 {QStringLiteral("Help"), w.cmdHelp},
                                                 {QStringLiteral("Load Saved Game"), w.cmdLoadGame}};
        Button *button = buttons[name];
        button->show();
        button->clearFocus();
        const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0), shadow = qRgb(0x80, 0x80, 0x80);
        const QImage raised = Screenshot(button);
        const int right = raised.width() - 1, bottom = raised.height() - 1, middle = raised.height() / 2;
        QCOMPARE(raised.pixel(0, middle), white);
        QCOMPARE(raised.pixel(raised.width() / 2, 0), white);
        QCOMPARE(raised.pixel(right, middle), black);
        QCOMPARE(raised.pixel(raised.width() / 2, bottom), black);
        QCOMPARE(raised.pixel(right - 1, middle), shadow);
        // Flat: every pixel left of the caption, inside the edge, is the colour.
        for (int y = 2; y <= bottom - 2; ++y)
            for (int x = 2; x < 6; ++x)
                QCOMPARE(QColor(raised.pixel(x, y)), face);

        button->setDown(true);
        const QImage sunk = Screenshot(button);
        QCOMPARE(sunk.pixel(0, middle), shadow);
        QCOMPARE(sunk.pixel(right, middle), shadow);
        QCOMPARE(QColor(sunk.pixel(right - 1, middle)), face);
        button->setDown(false);

        QVERIFY(QTest::qWaitForWindowActive(&w));
        button->setFocus(Qt::TabFocusReason);
        const QImage focused = Screenshot(button);
        QCOMPARE(focused.pixel(0, middle), black);
        QCOMPARE(focused.pixel(1, middle), white);
        QCOMPARE(focused.pixel(4, 4), black); // the dotted focus mark
        QCOMPARE(QColor(focused.pixel(5, 4)), face);

        // The caption's ink inside the edge: black, or grey when disabled.
        const auto captionHas = [&](const QImage &image, QRgb ink) {
            for (int y = 2; y <= bottom - 2; ++y)
                for (int x = 2; x <= right - 2; ++x)
                    if (image.pixel(x, y) == ink)
                        return true;
            return false;
        };
        button->clearFocus();
        const QImage enabled = Screenshot(button);
        QVERIFY(captionHas(enabled, black));
        button->setEnabled(false);
        const QImage disabled = Screenshot(button);
        QVERIFY(captionHas(disabled, shadow) && !captionHas(disabled, black));
    }

    // A bordered label's sunken edge covers its whole box, last column and
    // row included, and the fill shows only inside it.
    void borderedLabelsHaveTheirEdgeOnAllFourSides()
    {
        frmZuppix &w = *m_window;
        for (Label *label : {w.lblLevels[0], w.lblmarker[0], w.lblTries[14]}) {
            const QImage image = Screenshot(label);
            const int right = image.width() - 1, bottom = image.height() - 1;
            const QRgb outerTopLeft = qRgb(0x80, 0x80, 0x80), outerBottomRight = qRgb(255, 255, 255);
            const QRgb innerTopLeft = qRgb(0, 0, 0), innerBottomRight = qRgb(0xC0, 0xC0, 0xC0);
            for (int x = 0; x < right; ++x) {
                QCOMPARE(image.pixel(x, 0), outerTopLeft);
                QCOMPARE(image.pixel(x + 1, bottom), outerBottomRight);
            }
            for (int y = 0; y < bottom; ++y) {
                QCOMPARE(image.pixel(0, y), outerTopLeft);
                QCOMPARE(image.pixel(right, y + 1), outerBottomRight);
            }
            for (int x = 1; x < right - 1; ++x) {
                QCOMPARE(image.pixel(x, 1), innerTopLeft);
                QCOMPARE(image.pixel(x + 1, bottom - 1), innerBottomRight);
            }
            for (int y = 1; y < bottom - 1; ++y) {
                QCOMPARE(image.pixel(1, y), innerTopLeft);
                QCOMPARE(image.pixel(right - 1, y + 1), innerBottomRight);
            }
            QCOMPARE(QColor(image.pixel(2, 2)), label->background());
        }
    }

    void winningShowsTheFinalScoreAndRunsTheWinnerAnimation()
    {
        frmZuppix &w = *m_window;
        // The won game opens the High Scores window modally; it is closed once it shows.
        ModalAnswers answers;
        ChooseMasterAndPlay();
        for (int level = 1; level <= 15; ++level) {
            ClearLevel();
            if (level < 15) {
                w.cmdProceed_Click();
                w.tmrWait_Timer();
            }
        }
        QCOMPARE(w.lblLoser->text(), QStringLiteral(" Good Job!   You  Win"));
        QCOMPARE(w.lblFinalScore->text(), QStringLiteral("21000"));
        QVERIFY(w.Shape1->isVisible() && w.cmdRestart->isVisible());
        QVERIFY(w.tmrFinalScore.isActive() && !w.tmrPlay.isActive());
        // The final score blinks; the modal High Scores window may have let
        // a 250 ms tick pass already, so the blink is driven here.
        w.tmrFinalScore_Timer();
        const bool shown = w.lblFinalScore->isVisible();
        w.tmrFinalScore_Timer();
        QCOMPARE(w.lblFinalScore->isVisible(), !shown);
        QCOMPARE(m_sound->played.last(), Cue::GameWon);
        QCOMPARE(w.m_highScores.table(Difficulty::Master)[0].name, QStringLiteral("Ace"));
        QCOMPARE(w.m_highScores.table(Difficulty::Master)[0].score, 21000);
        QCOMPARE(w.m_session.ViewLevel, Difficulty::Master);
        QCOMPARE(answers.closed, QStringList {QStringLiteral("Zuppix High Scores")});
        QCOMPARE(w.m_game.state().finalScore, 0);
        QVERIFY(w.tmrWinner.isActive());

        // The winner animation: a staircase in the upper left, wiped at the sixteenth tick.
        const int cells[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 20};
        for (int step = 0; step < 15; ++step) {
            w.tmrWinner_Timer();
            QVERIFY(w.lblgrid[cells[step]]->isVisible());
            QCOMPARE(w.lblgrid[cells[step]]->background(), Color(StepColor(step)));
        }
        QCOMPARE(VisibleCells().size(), 15);
        w.tmrWinner_Timer();
        QVERIFY(VisibleCells().isEmpty());
        w.tmrWinner_Timer();
        QCOMPARE(VisibleCells(), QList<int>({0}));

        QTest::mouseClick(w.cmdRestart, Qt::LeftButton);
        QVERIFY(!w.tmrWinner.isActive() && !w.lblFinalScore->isVisible() && !w.Shape1->isVisible());
    }

    // The prompt hides at its first tick and shows at the next, and a tick
    // after its timer stopped changes nothing; the click-me picture shows at
    // its first tick and hides at the next.
    void blinksToggleAndRespectTheirTimer()
    {
        frmZuppix &w = *m_window;
        w.tmrChooseDiff_Timer();
        QVERIFY(!w.lblLoser->isVisible());
        w.tmrChooseDiff_Timer();
        QVERIFY(w.lblLoser->isVisible());
        w.tmrChooseDiff.stop();
        w.tmrChooseDiff_Timer();
        QVERIFY(w.lblLoser->isVisible());

        w.tmrClickMe_Timer();
        QVERIFY(w.imgClickMe->isVisible());
        w.tmrClickMe_Timer();
        QVERIFY(!w.imgClickMe->isVisible());
    }

    // The banner moves 30 twips a tick and starts again at the left edge
    // once it is past 12000.
    void bannerWrapsPast12000Twips()
    {
        frmZuppix &w = *m_window;
        w.tmrAnim.stop();
        QCOMPARE((w.m_adLeft + 1560) % 30, 0);
        while (w.m_adLeft != 0)
            w.tmrAnim_Timer();
        QCOMPARE(w.lblAd->x(), 0);
        // After the first wrap one pass is 401 ticks: 0, 30, ..., 12000, then 0 again.
        for (int i = 0; i < 400; ++i)
            w.tmrAnim_Timer();
        QCOMPARE(w.m_adLeft, 12000);
        QCOMPARE(w.lblAd->x(), 800);
        w.tmrAnim_Timer();
        QCOMPARE(w.m_adLeft, 0);
    }

    void iconAndDuckStartWhereTheyShould()
    {
        // A window of its own, ticked before the event loop runs: on a slow
        // machine the shown window's real timers may already have ticked.
        frmZuppix w(m_folder->path(), *m_sound);
        QVERIFY(w.m_icon->tmrIcon().isActive());
        w.m_icon->tmrIcon_Timer();
        QCOMPARE(w.m_icon->iconFrame(), 1);
        w.tmrDuckAnim_Timer();
        QCOMPARE(w.m_duckFrame, 0);
        for (int i = 0; i < 5; ++i)
            w.tmrDuckAnim_Timer();
        QCOMPARE(w.m_duckFrame, 0);
    }

    void duckAndClickMePlayTheDuckClip()
    {
        QTest::mouseClick(m_window->imgDuck, Qt::LeftButton);
        QTest::mouseClick(m_window->imgClickMe, Qt::LeftButton);
        QCOMPARE(m_sound->played.count(Cue::Duck), 2);
    }

    void exitClearsTheBoardAndStopsEverything()
    {
        frmZuppix &w = *m_window;
        ChooseMasterAndPlay();
        w.mnuExit->trigger();
        QVERIFY(VisibleCells().isEmpty());
        QVERIFY(!w.tmrPlay.isActive() && !w.tmrAnim.isActive());
    }

    // The menus work from the keyboard through their access keys alone:
    // Alt+G opens Game, and N there starts a new game.
    void menusOpenByTheirAccessKeys()
    {
        frmZuppix &w = *m_window;
        QVERIFY(QTest::qWaitForWindowActive(&w));
        ChooseMasterAndPlay();
        QTest::keyClick(&w, Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QTRY_COMPARE(w.m_game.phase(), Phase::Choosing);
        QCOMPARE(m_sound->played.count(Cue::StartUp), 2);
        QVERIFY(w.mnuNewGame->shortcut().isEmpty());
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestFrmZuppix)
#include "test_frmZuppix.moc"
