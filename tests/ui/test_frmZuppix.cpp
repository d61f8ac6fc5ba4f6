// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "GameWindow.h"
#include "Ink.h"
#include "ManualTimer.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"
#include "TestFiles.h"

#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmStatistics.h"
#include "ui/main/frmZuppix.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionButton.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QPaintEvent>
#include <QToolTip>

namespace zuppix::ui {

// The main window driven as a player drives it, by its controls found by
// their control names, with the game's time passing only when a test says so.
class TestFrmZuppix : public QObject
{
    Q_OBJECT

    std::unique_ptr<GameWindow> m_w;

    GameController &Game() { return m_w->Game(); }

    template<class T>
    T *Control(const QString &name) const
    {
        return m_w->Control<T>(name);
    }
    template<class T>
    T *Control(const char *name, int index) const
    {
        return m_w->Control<T>(name, index);
    }
    Button *Command(const char *name) const { return Control<Button>(QString::fromLatin1(name)); }
    OptionButton *Option(int index) const { return Control<OptionButton>("optDiff", index); }
    Label *Text(const char *name) const { return Control<Label>(QString::fromLatin1(name)); }
    // The board's cells (0..24), markers (0..224, row by row) and ladder
    // entries (0..14), read as a screen reader reads them and by their colour.
    QColor CellFill(int index) const { return m_w->Fill(GameWindow::CellName(index)); }
    static QString MarkerName(int index) { return GameWindow::MarkerName(index / 15 + 1, index % 15 + 1); }
    QColor MarkerFill(int index) const { return m_w->Fill(MarkerName(index)); }
    static QString TriesName(int index) { return QStringLiteral("Level %1 tries").arg(index + 1); }
    static QString ScoreName(int index) { return QStringLiteral("Level %1 score").arg(index + 1); }
    QString TriesText(int index) const { return m_w->Value(TriesName(index)); }
    QString ScoreText(int index) const { return m_w->Value(ScoreName(index)); }
    QColor TriesFill(int index) const { return m_w->Fill(TriesName(index)); }
    QColor ScoreFill(int index) const { return m_w->Fill(ScoreName(index)); }
    QAction *Menu(const char *name) const { return Control<QAction>(QString::fromLatin1(name)); }

    QList<int> VisibleCells() const { return m_w->ShownCells(); }

    QTimer *Hold(const char *name) const { return m_w->Hold(name); }
    static void Tick(QTimer *timer) { GameWindow::Tick(timer); }

    void PressCell(int i, Qt::MouseButton button = Qt::LeftButton) { m_w->PressCell(i, button); }

    void HitAll()
    {
        for (int i : VisibleCells())
            PressCell(i);
    }

    // Plays the current level to its end without a miss.
    void ClearLevel()
    {
        const int level = Game().state().level;
        for (int target = 1; target <= TargetsPerLevel(level); ++target) {
            HitAll();
            m_w->game.play->fire();
        }
    }

    void Choose(int option)
    {
        QTest::mouseClick(Option(option), Qt::LeftButton, {}, QPoint(8, Option(option)->height() / 2));
    }

    void ChooseMasterAndPlay()
    {
        Choose(2);
        QTest::mouseClick(Command("cmdPlay"), Qt::LeftButton);
    }

    void ContinueToNextLevel()
    {
        QTest::mouseClick(Command("cmdProceed"), Qt::LeftButton);
        m_w->game.quiet->fire();
    }

    // Row n of the staircase holds 16 - n black markers; the rest are hidden.
    void VerifyBlackStaircase()
    {
        for (int level = 1; level <= 15; ++level) {
            for (int target = 1; target <= 15; ++target) {
                const QString marker = GameWindow::MarkerName(level, target);
                QCOMPARE(m_w->Shown(marker), target <= 16 - level);
                QVERIFY(m_w->Value(marker).isEmpty()); // not cleared
            }
        }
    }

    // A saved Beginner game "two" with levels 1 and 2 done.
    void WriteSavedGame()
    {
        WriteRaw(m_w->FilePath(QStringLiteral("filetable.dat")), TableBytes({QStringLiteral("two")}));
        WriteRaw(m_w->FilePath(QStringLiteral("two.dat")), "1,2\r\n1,175\r\n2,250\r\n");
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
        WithFileHandler([this] { Menu("mnuLoad")->trigger(); },
                        [](frmFileHandler &w) {
                            w.lstFiles->setCurrentItem(
                                w.lstFiles->findItems(QStringLiteral("two"), Qt::MatchExactly).first());
                            w.lblCover_Click();
                            w.tmrUnload_Timer();
                        });
    }

private Q_SLOTS:
    void initTestCase() { LoadFonts(); }

    void init()
    {
        m_w = std::make_unique<GameWindow>();
        m_w->Open().showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_w->window.get()));
    }

    void cleanup() { m_w.reset(); }

    // A wrong group boundary or a swapped colour column would show here.
    void levelAndStaircaseColours()
    {
        QCOMPARE(LevelColor(1), Bgr(0xC0E0FF));
        QCOMPARE(LevelColor(15), Bgr(0x00C000));
        const Bgr steps[] = {0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0000FF, 0x0000FF, 0x0000FF,
                             0x0000FF, 0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF0000, 0xFF0000, 0x00C000};
        for (int s = 0; s < 15; ++s)
            QCOMPARE(StepColor(s), steps[s]);
    }

    void startUpIsTheChoosingState()
    {
        QCOMPARE(Text("lblLoser")->text(), QStringLiteral("Choose A Difficulty Level"));
        QVERIFY(Text("lblLoser")->isVisible());
        QVERIFY(Command("cmdLoadGame")->isVisible());
        QVERIFY(!Command("cmdPlay")->isVisible() && !Command("cmdRepeat")->isVisible()
                && !Command("cmdRestart")->isVisible());
        for (int i = 0; i < 3; ++i)
            QVERIFY(Option(i)->isVisible() && !Option(i)->isChecked());
        QCOMPARE(Game().state().difficulty, Difficulty::None);
        VerifyBlackStaircase();
        QVERIFY(TriesText(0).isEmpty()); // a black "0" on black
        QCOMPARE(ScoreFill(14), QColor(Qt::black));
        QCOMPARE(m_w->Fill(QStringLiteral("Level 15")), Color(0x00C000));
        QCOMPARE(m_w->Box(QStringLiteral("Level 15"))->text(QAccessible::Description),
                 QStringLiteral("Each target consists of 5 blocks"));
        QCOMPARE(m_w->sound.played, QList<Cue>({Cue::StartUp}));
        QCOMPARE(m_w->sound.openedFrom, QStringList({m_w->folder.path()}));
        QVERIFY(m_w->window->isMaximized());
    }

    // The Play button hides the centre cell, and takes the clicks there.
    void playCoversTheCentreCell()
    {
        QWidget *frame = Control<QWidget>(QStringLiteral("fraZuppix"));
        Button *play = Command("cmdPlay");
        Choose(0);
        const QRect cell = m_w->Box(GameWindow::CellName(12))->rect();
        QCOMPARE(QRect(play->mapToGlobal(QPoint()), play->size()), cell);
        QCOMPARE(frame->childAt(frame->mapFromGlobal(cell.center())), static_cast<QWidget *>(play));
        // Maximised, the frame keeps its place and the rest is black.
        QVERIFY(m_w->window->centralWidget()->width() >= frame->geometry().right());
        QCOMPARE(m_w->window->centralWidget()->palette().color(QPalette::Window), QColor(Qt::black));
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
        Choose(option);
        QCOMPARE(int(Game().state().difficulty), option + 1);
        QCOMPARE(Text("lblDiffLevel")->text(), caption);
        QCOMPARE(Game().state().targetTime[3], level3);
        QCOMPARE(Game().state().targetTime[13], level13);
        QVERIFY(Command("cmdPlay")->isVisible());
        QVERIFY(!Text("lblLoser")->isVisible() && !Command("cmdLoadGame")->isVisible());
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Option(i)->isVisible());
        QCOMPARE(m_w->sound.played.last(), Cue::Difficulty);
    }

    // A block vanishes on mouse-down, any button, and clearing early brings
    // nothing sooner; the target's time runs from its paint.
    void blocksVanishOnMouseDownAndTargetsWaitForTheirTime()
    {
        ChooseMasterAndPlay();
        QVERIFY(m_w->game.play->isActive());
        QCOMPARE(m_w->game.play->interval(), 1000);
        const QList<int> cells = VisibleCells();
        QCOMPARE(cells.size(), 1);
        QCOMPARE(CellFill(cells[0]), Color(LevelColor(1)));
        PressCell(cells[0], Qt::RightButton);
        QVERIFY(!m_w->Shown(GameWindow::CellName(cells[0])));
        QVERIFY(VisibleCells().isEmpty());
        QCOMPARE(Game().state().targetNo, 1);
        m_w->game.play->fire();
        QCOMPARE(VisibleCells().size(), 1);
        QCOMPARE(Game().state().targetNo, 2);
        QCOMPARE(MarkerFill(0), Color(LevelColor(1)));
        // The next target was painted before its time started.
        QCOMPARE(m_w->game.play->starts, 2);
    }

    // A hit paints its block at once and nothing else of the board: at a
    // large zoom the whole board takes milliseconds to paint.
    void aHitPaintsOnlyItsBlock()
    {
        ChooseMasterAndPlay();
        const int block = VisibleCells().first();
        QWidget *board = Control<QWidget>(QStringLiteral("board"));
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(); // what the start left to paint

        struct Painted : QObject {
            QRegion region;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent *>(event)->region();
                return false;
            }
        } painted;
        board->installEventFilter(&painted);
        PressCell(block);
        board->removeEventFilter(&painted);

        const QRect hit = m_w->Box(GameWindow::CellName(block))->rect().translated(-board->mapToGlobal(QPoint()));
        QVERIFY(painted.region.intersects(hit));
        for (int i = 0; i < CellCount; ++i) {
            const QRect other = m_w->Box(GameWindow::CellName(i))->rect().translated(-board->mapToGlobal(QPoint()));
            QVERIFY2(i == block || !painted.region.intersects(other), qPrintable(QStringLiteral("cell %1").arg(i + 1)));
        }
    }

    // A press where no block is shown counts nothing.
    void pressOnAnEmptyCellCountsNothing()
    {
        ChooseMasterAndPlay();
        const int shown = VisibleCells().first();
        const int empty = shown == 0 ? 1 : 0;
        PressCell(empty);
        QCOMPARE(VisibleCells(), QList<int>({shown}));
        m_w->game.play->fire();
        QCOMPARE(Game().phase(), Phase::Failed);
    }

    void failureThenRepeatRestartsTheSameLevel()
    {
        ChooseMasterAndPlay();
        ClearLevel();
        ContinueToNextLevel();
        HitAll();
        m_w->game.play->fire(); // target 1 of level 2 cleared
        m_w->game.play->fire(); // target 2 left on the board
        QCOMPARE(Text("lblLoser")->text(), QStringLiteral(" Too Slow!   Try Again"));
        QVERIFY(Text("lblLoser")->isVisible() && Command("cmdRepeat")->isVisible()
                && Command("cmdRestart")->isVisible());
        QVERIFY(!m_w->game.play->isActive());
        QVERIFY(VisibleCells().isEmpty());
        QCOMPARE(TriesText(1), QStringLiteral("1"));
        QCOMPARE(TriesFill(1), Color(LevelColor(2)));
        QCOMPARE(MarkerFill(15), Color(LevelColor(2)));

        QTest::mouseClick(Command("cmdRepeat"), Qt::LeftButton);
        QCOMPARE(MarkerFill(15), QColor(Qt::black));
        QVERIFY(Command("cmdPlay")->isVisible() && !Command("cmdRepeat")->isVisible()
                && !Text("lblLoser")->isVisible());
        QTest::mouseClick(Command("cmdPlay"), Qt::LeftButton);
        QCOMPARE(Game().state().level, 2);
        QCOMPARE(Game().state().targetNo, 1);
        QCOMPARE(Game().state().tries[2], 1);
        QCOMPARE(VisibleCells().size(), 1);
        ClearLevel();
        QCOMPARE(TriesText(1), QStringLiteral("2"));
        QCOMPARE(ScoreText(1), QString::number(200 + 5 * 2 * 14));
    }

    // Every block of a played target reaches the history, a miss as a miss,
    // a repeated level under the same game and its next try; a target taken
    // back by New Game counts nothing; a restart is a new game.
    void playedTargetsGoToTheHistory()
    {
        ChooseMasterAndPlay();
        const QList<int> first = VisibleCells();
        HitAll();
        m_w->game.play->fire();
        const QList<int> missed = VisibleCells();
        m_w->game.play->fire(); // target 2 left on the board
        QTest::mouseClick(Command("cmdRepeat"), Qt::LeftButton);
        QTest::mouseClick(Command("cmdPlay"), Qt::LeftButton);
        HitAll();
        m_w->game.play->fire();
        Menu("mnuNewGame")->trigger(); // target 2 of the second try, withdrawn

        const HistoryContents written = Game().History().history.Read();
        QCOMPARE(written.damaged, 0);
        QCOMPARE(written.records.size(), 3);
        const ReactionRecord &hit = written.records[0];
        QCOMPARE(hit.cell, first[0] + 1);
        QVERIFY(hit.hit());
        QCOMPARE(hit.difficulty, Difficulty::Master);
        QCOMPARE(hit.level, 1);
        QCOMPARE(hit.target, 1);
        QCOMPARE(hit.tryNumber, 1);
        QCOMPARE(written.records[1].cell, missed[0] + 1);
        QVERIFY(!written.records[1].hit());
        QCOMPARE(written.records[1].target, 2);
        QCOMPARE(written.records[2].tryNumber, 2);
        QCOMPARE(written.records[2].target, 1);
        for (const ReactionRecord &record : written.records)
            QCOMPARE(record.game, hit.game);

        ChooseMasterAndPlay();
        HitAll();
        m_w->game.play->fire();
        const HistoryContents after = Game().History().history.Read();
        QCOMPARE(after.records.size(), 4);
        QVERIFY(after.records[3].game != hit.game);
    }

    // F4 opens Statistics on the difficulty in play, with the target just
    // played already in it.
    void statisticsOpenWithF4OnTheGameInPlay()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        QCOMPARE(Menu("mnuStatistics")->shortcut(), QKeySequence(Qt::Key_F4));
        ChooseMasterAndPlay();
        HitAll();
        m_w->game.play->fire();
        ModalAnswers answers;
        int hits = -1;
        Difficulty shown = Difficulty::None;
        answers.First<frmStatistics>([&](frmStatistics &window) {
            hits = window.stats().thisGame.hits;
            shown = window.difficulty();
            window.close();
        });
        QTest::keyClick(m_w->window.get(), Qt::Key_F4);
        QVERIFY(answers.handled());
        QCOMPARE(hits, 1);
        QCOMPARE(shown, Difficulty::Master);
    }

    // The painted board tells a screen reader what the player sees: the
    // blocks up, each ladder entry's number once it shows, and the ladder's
    // tooltips, also as the mouse rests on an entry.
    void boardTellsWhatItShows()
    {
        QWidget *board = Control<QWidget>(QStringLiteral("board"));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(board);
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("No block shown"));
        ChooseMasterAndPlay();
        const int shown = VisibleCells().first();
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("Blocks shown in cells %1").arg(shown + 1));
        QCOMPARE(reader
                     ->childAt(m_w->Box(GameWindow::CellName(shown))->rect().center().x(),
                               m_w->Box(GameWindow::CellName(shown))->rect().center().y())
                     ->text(QAccessible::Name),
                 GameWindow::CellName(shown));
        ClearLevel();
        QCOMPARE(ScoreText(0), QStringLiteral("175"));
        QCOMPARE(m_w->Value(GameWindow::MarkerName(1, 15)), QStringLiteral("cleared"));
        QVERIFY(m_w->Value(GameWindow::MarkerName(2, 1)).isEmpty());

        const auto tipAt = [&](const QString &name) {
            const QPoint at = board->mapFromGlobal(m_w->Box(name)->rect().center());
            QHelpEvent help(QEvent::ToolTip, at, board->mapToGlobal(at));
            QApplication::sendEvent(board, &help);
            return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipAt(ScoreName(0)), QStringLiteral("Total points for this level"));
        QCOMPARE(tipAt(TriesName(3)), QStringLiteral("Number of tries to complete this level"));
        QCOMPARE(tipAt(QStringLiteral("Level 4")), QStringLiteral("Each target consists of 2 blocks"));
        QCOMPARE(tipAt(GameWindow::MarkerName(1, 1)), QString());
    }

    void levelDoneThenPauseStartsTheNextLevel()
    {
        ChooseMasterAndPlay();
        ClearLevel();
        QCOMPARE(TriesText(0), QStringLiteral("1"));
        QCOMPARE(ScoreText(0), QStringLiteral("175"));
        QCOMPARE(ScoreFill(0), Color(LevelColor(1)));
        QVERIFY(Command("cmdProceed")->isVisible() && Command("cmdRestart")->isVisible());
        QCOMPARE(m_w->sound.played.last(), Cue::LevelCompleted);
        QTest::mouseClick(Command("cmdProceed"), Qt::LeftButton);
        QVERIFY(!Command("cmdProceed")->isVisible() && !Command("cmdRestart")->isVisible());
        QVERIFY(m_w->game.quiet->isActive());
        QCOMPARE(m_w->game.quiet->interval(), 3000);
        QVERIFY(VisibleCells().isEmpty());
        m_w->game.quiet->fire();
        QVERIFY(!m_w->game.quiet->isActive());
        QVERIFY(m_w->game.play->isActive());
        QCOMPARE(m_w->game.play->interval(), 900);
        QCOMPARE(VisibleCells().size(), 1);
        QCOMPARE(CellFill(VisibleCells()[0]), Color(LevelColor(2)));
    }

    void restartRestoresTheChoosingState()
    {
        ChooseMasterAndPlay();
        ClearLevel();
        QTest::mouseClick(Command("cmdRestart"), Qt::LeftButton);
        VerifyBlackStaircase();
        for (int i = 0; i < 15; ++i) {
            QVERIFY(TriesText(i).isEmpty());
            QCOMPARE(ScoreFill(i), QColor(Qt::black));
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(Option(i)->isVisible() && !Option(i)->isChecked());
        QVERIFY(Text("lblDiffLevel")->text().isEmpty());
        QCOMPARE(Text("lblLoser")->text(), QStringLiteral("Choose A Difficulty Level"));
        QVERIFY(Command("cmdLoadGame")->isVisible());
        QCOMPARE(m_w->sound.played.last(), Cue::Restart);
        // The same option can be chosen again and runs the choice again.
        Choose(2);
        QVERIFY(Command("cmdPlay")->isVisible());
    }

    // New Game during a target or the quiet seconds must leave no stale tick behind.
    void newGameStopsPlayAndPause()
    {
        ChooseMasterAndPlay();
        Menu("mnuNewGame")->trigger();
        QVERIFY(!m_w->game.play->isActive());
        QVERIFY(VisibleCells().isEmpty());
        ChooseMasterAndPlay();
        ClearLevel();
        QTest::mouseClick(Command("cmdProceed"), Qt::LeftButton);
        Menu("mnuNewGame")->trigger();
        QVERIFY(!m_w->game.quiet->isActive() && !Command("cmdProceed")->isVisible());
        QCOMPARE(Game().state().level, 1);
        QCOMPARE(m_w->sound.played.count(Cue::StartUp), 3);
    }

    // A target or the quiet seconds left running would count a try or start a level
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
        WriteSavedGame();
        ChooseMasterAndPlay();
        if (inPause) {
            ClearLevel();
            QTest::mouseClick(Command("cmdProceed"), Qt::LeftButton);
            QVERIFY(m_w->game.quiet->isActive());
        }
        LoadTwo();
        QVERIFY(!m_w->game.play->isActive());
        QVERIFY(!m_w->game.quiet->isActive());
        QVERIFY(VisibleCells().isEmpty());
        QVERIFY(Command("cmdPlay")->isVisible());
        QVERIFY(!Command("cmdProceed")->isVisible() && !Command("cmdRestart")->isVisible());
        QCOMPARE(Game().state().level, 3);
        // The ladder shows the loaded levels, and only those.
        QCOMPARE(TriesText(1), QStringLiteral("2"));
        QCOMPARE(ScoreText(1), QStringLiteral("250"));
        QCOMPARE(MarkerFill(15), Color(LevelColor(2)));
        QCOMPARE(MarkerFill(30), QColor(Qt::black));
    }

    // The load chooses the saved difficulty silently, so the clip is heard
    // once, after the window has closed.
    void loadPlaysTheDifficultyClipOnce()
    {
        WriteSavedGame();
        m_w->sound.played.clear();
        LoadTwo();
        QCOMPARE(m_w->sound.played, QList<Cue>({Cue::Difficulty}));
        QCOMPARE(Text("lblDiffLevel")->text(), QStringLiteral("BEGINNER   LEVEL"));
    }

    // A finished save must not look like a finished load: a Load Game closed
    // through its title bar afterwards changes nothing and plays nothing.
    void loadClosedAfterASaveDoesNothing()
    {
        WriteSavedGame();
        LoadTwo();
        WithFileHandler([this] { Menu("mnuSave")->trigger(); },
                        [](frmFileHandler &window) {
                            window.txtFileName->setText(QStringLiteral("Mine"));
                            window.lblCover_Click();
                            window.tmrUnload_Timer();
                        });
        QVERIFY(QFile::exists(m_w->FilePath(QStringLiteral("Mine.dat"))));

        Menu("mnuNewGame")->trigger();
        ChooseMasterAndPlay();
        m_w->sound.played.clear();
        WithFileHandler([this] { Menu("mnuLoad")->trigger(); }, [](frmFileHandler &window) { window.close(); });
        QVERIFY(m_w->sound.played.isEmpty());
        // Opening the window paused the target; closing it resumed nothing.
        QCOMPARE(Game().phase(), Phase::Suspended);
        QCOMPARE(Game().state().level, 1);
    }

    // P pauses a running target: the board empties and the message area says
    // how to go on, with no command added. Space resumes only a paused game;
    // otherwise it stays the key of the focused button.
    void pauseKeyAndSpace()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        ChooseMasterAndPlay();
        QTest::keyClick(m_w->window.get(), Qt::Key_Space);
        QCOMPARE(Game().phase(), Phase::Playing);
        QTest::keyClick(m_w->window.get(), Qt::Key_P);
        QCOMPARE(Game().phase(), Phase::Suspended);
        QVERIFY(VisibleCells().isEmpty());
        QVERIFY(Text("lblLoser")->isVisible());
        QCOMPARE(Text("lblLoser")->text(), QStringLiteral(" Paused   Press P To Go On"));
        QVERIFY(!Command("cmdRestart")->isVisible() && !Command("cmdRepeat")->isVisible());
        QVERIFY(Command("cmdExit")->isVisible() && Command("cmdHelp")->isVisible());

        Command("cmdExit")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Game().phase(), Phase::Quiet); // resumed, and Exit not pressed
        QVERIFY(!Text("lblLoser")->isVisible());
        m_w->game.quiet->fire();
        QCOMPARE(Game().phase(), Phase::Playing);
        QCOMPARE(VisibleCells().size(), 1);
    }

    // Each option is a Tab stop in the window's order; arrows still move
    // between them.
    void tabVisitsEveryOption()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        Command("cmdExit")->setFocus(Qt::TabFocusReason);
        const QList<QWidget *> order = {
            Option(0), Option(1), Option(2), Command("cmdHelp"), Command("cmdLoadGame"), Command("cmdExit")};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(Command("cmdExit"), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Command("cmdLoadGame")));

        Option(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Option(0), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Option(1)));
        QTest::keyClick(Option(1), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Option(2)));
    }

    // Restored, the window's client area below the menu bar has the reference layout's size.
    void restoredClientAreaIsBelowTheMenuBar()
    {
        ManualGame game(m_w->folder.path());
        const auto w = m_w->NewWindow(game);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->centralWidget()->size(), QSize(792, 554));
        QCOMPARE(w->centralWidget()->y(), w->menuBar()->geometry().bottom() + 1);
    }

    // A button's face is exactly its colour, flat, inside the classic raised
    // edge; pressed it sinks, with focus it is framed and marked, disabled its
    // caption is grey.
    void buttonsAreDrawnInTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("face");
        QTest::newRow("Exit") << "cmdExit" << Color(0x0000FF);
        QTest::newRow("Play") << "cmdPlay" << Color(0x00C000);
        QTest::newRow("Help") << "cmdHelp" << Color(0x8080FF);
        QTest::newRow("Load Saved Game") << "cmdLoadGame" << Color(0x8080FF);
    }
    void buttonsAreDrawnInTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, face);
        Button *button = Control<Button>(name);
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

        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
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

    // A bordered box's sunken edge covers its whole box, last column and
    // row included, and the fill shows only inside it (the boxes of the last
    // row, whose right and lower borders no neighbour shares).
    void borderedBoxesHaveTheirEdgeOnAllFourSides()
    {
        QWidget *client = m_w->window->centralWidget();
        for (const QString &name : {QStringLiteral("Level 15"), GameWindow::MarkerName(15, 1), TriesName(14)}) {
            const QRect box = m_w->Box(name)->rect();
            const QImage image = Screenshot(client).copy(QRect(client->mapFromGlobal(box.topLeft()), box.size()));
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
            QCOMPARE(QColor(image.pixel(2, 2)), m_w->Fill(name));
        }
    }

    // The won game: the name box (wide enough for its whole title), the
    // table, High Scores, then the final score blinks and the winner
    // staircase is lit and wiped.
    void winningShowsTheFinalScoreAndRunsTheWinnerAnimation()
    {
        ModalAnswers answers;
        const QString title = QStringLiteral("Zuppix (Master Level) Top Ten");
        int width = 0;
        int titleWidth = 0;
        answers.First<QInputDialog>([&](QInputDialog &prompt) {
            QCOMPARE(prompt.windowTitle(), title);
            QFont bold = prompt.font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            width = prompt.width();
            prompt.setTextValue(QStringLiteral("Ace"));
            prompt.accept();
        });
        ChooseMasterAndPlay();
        for (int level = 1; level <= 15; ++level) {
            ClearLevel();
            if (level < 15)
                ContinueToNextLevel();
        }
        QVERIFY(answers.handled());
        // Room for the title bar's icon and its three buttons beside the text.
        QVERIFY2(width >= titleWidth + 100, qPrintable(QStringLiteral("%1 for %2").arg(width).arg(titleWidth)));
        QCOMPARE(Text("lblLoser")->text(), QStringLiteral(" Good Job!   You  Win"));
        QCOMPARE(Text("lblFinalScore")->text(), QStringLiteral("21000"));
        QVERIFY(Control<QWidget>(QStringLiteral("Shape1"))->isVisible() && Command("cmdRestart")->isVisible());
        QVERIFY(!m_w->game.play->isActive());
        QCOMPARE(m_w->sound.played.last(), Cue::GameWon);
        QCOMPARE(m_w->sound.played.count(Cue::LevelCompleted), 14);
        QCOMPARE(Game().highScores().table(Difficulty::Master)[0].name, QStringLiteral("Ace"));
        QCOMPARE(Game().highScores().table(Difficulty::Master)[0].score, 21000);
        QCOMPARE(m_w->window->session().ViewLevel, Difficulty::Master);
        QCOMPARE(answers.closed, QStringList {QStringLiteral("Zuppix High Scores")});
        QCOMPARE(Game().state().finalScore, 0);

        // The final score blinks.
        QTimer *blink = Hold("tmrFinalScore");
        QTimer *winner = Hold("tmrWinner");
        const bool scoreShown = Text("lblFinalScore")->isVisible();
        Tick(blink);
        QCOMPARE(Text("lblFinalScore")->isVisible(), !scoreShown);
        Tick(blink);
        QCOMPARE(Text("lblFinalScore")->isVisible(), scoreShown);
        // The winner animation: a staircase in the upper left, one step a
        // tick, each in its colour, wiped at the sixteenth tick. It may have
        // ticked before the test took it over: first to the start of a run.
        const QList<int> cells {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 20};
        for (int tick = 0; tick < 17 && VisibleCells() != QList<int>({0}); ++tick)
            Tick(winner);
        QCOMPARE(VisibleCells(), QList<int>({0}));
        for (int step = 1; step < 15; ++step) {
            Tick(winner);
            QCOMPARE(VisibleCells().size(), step + 1);
        }
        QCOMPARE(VisibleCells(), cells);
        for (int step = 0; step < 15; ++step)
            QCOMPARE(CellFill(cells[step]), Color(StepColor(step)));
        Tick(winner);
        QVERIFY(VisibleCells().isEmpty());
        Tick(winner);
        QCOMPARE(VisibleCells(), QList<int>({0}));

        QTest::mouseClick(Command("cmdRestart"), Qt::LeftButton);
        QVERIFY(!Text("lblFinalScore")->isVisible() && !Control<QWidget>(QStringLiteral("Shape1"))->isVisible());
        QVERIFY(!winner->isActive() && !blink->isActive());
        Tick(winner); // a tick already queued does nothing
        QVERIFY(VisibleCells().isEmpty());
    }

    // The prompt blinks while a difficulty is to be chosen, and not after;
    // the click-me picture blinks all the time.
    void blinksToggleAndStopWithTheirPhase()
    {
        Label *prompt = Text("lblLoser");
        QTRY_VERIFY(!prompt->isVisible());
        QTRY_VERIFY(prompt->isVisible());
        Label *clickMe = Text("imgClickMe");
        const bool shown = clickMe->isVisible();
        QTRY_COMPARE(clickMe->isVisible(), !shown);

        Choose(0);
        QVERIFY(!prompt->isVisible());
        QTest::qWait(600); // past a tick of the blink, if it still ran
        QVERIFY(!prompt->isVisible());
    }

    // The banner runs to the right across the strip above the frame.
    void bannerMovesRight()
    {
        Label *banner = Text("lblAd");
        const int left = banner->x();
        QTRY_VERIFY(banner->x() > left || banner->x() < left - 100);
    }

    // The emblem starts from frame 1 in the main window, the duck from frame 0.
    void iconAndDuckStartWhereTheyShould()
    {
        ImageStore store;
        Label emblem(nullptr, QRect(0, 0, 10, 10));
        IconAnimation icon(nullptr, store, &emblem, 0);
        icon.tmrIcon().start();
        icon.tmrIcon_Timer();
        QCOMPARE(icon.iconFrame(), 1);
        qint16 duck = -1;
        StepDuck(duck, &emblem, store);
        QCOMPARE(duck, 0);
        for (int i = 0; i < 5; ++i)
            StepDuck(duck, &emblem, store);
        QCOMPARE(duck, 0);
    }

    void duckAndClickMePlayTheDuckClip()
    {
        QTest::mouseClick(Text("imgDuck"), Qt::LeftButton);
        Label *clickMe = Text("imgClickMe");
        clickMe->show();
        QTest::mouseClick(clickMe, Qt::LeftButton);
        QCOMPARE(m_w->sound.played.count(Cue::Duck), 2);
    }

    // Game > Sound, Ctrl+M: off silences the duck as every other cue, and the
    // player's choice is said for the settings; the program's own is not.
    void soundSwitchSilencesAndIsRemembered()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        QAction *sound = Menu("mnuSound");
        QVERIFY(sound->isCheckable() && sound->isChecked());
        QSignalSpy chosen(m_w->window.get(), &frmZuppix::soundChosen);
        QTest::keyClick(m_w->window.get(), Qt::Key_M, Qt::ControlModifier);
        QVERIFY(!sound->isChecked() && !m_w->window->soundOn());
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.takeFirst().at(0).toBool(), false);
        m_w->sound.played.clear();
        QTest::mouseClick(Text("imgDuck"), Qt::LeftButton);
        Choose(0);
        QVERIFY(m_w->sound.played.isEmpty());

        m_w->window->setSoundOn(true);
        QVERIFY(sound->isChecked());
        QVERIFY(chosen.isEmpty());
        QTest::mouseClick(Text("imgDuck"), Qt::LeftButton);
        QCOMPARE(m_w->sound.played, QList<Cue>({Cue::Duck}));
    }

    void exitClearsTheBoardAndStopsEverything()
    {
        ChooseMasterAndPlay();
        Menu("mnuExit")->trigger();
        QVERIFY(VisibleCells().isEmpty());
        QVERIFY(!m_w->game.play->isActive() && !m_w->game.quiet->isActive());
        Label *banner = Text("lblAd");
        const int left = banner->x();
        QTest::qWait(50);
        QCOMPARE(banner->x(), left);
    }

    // Minimised or hidden, nothing on the window moves and no timer of its
    // own wakes the program; back on screen, each animation goes on from the
    // step it had reached.
    void decorationsRestWhileTheWindowIsAway_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void decorationsRestWhileTheWindowIsAway()
    {
        QFETCH(bool, minimise);
        frmZuppix &window = *m_w->window;
        QObject *decorations = window.findChild<QObject *>(QStringLiteral("decorations"));
        QVERIFY(decorations);
        const auto running = [decorations] {
            QStringList names;
            for (const QTimer *timer : decorations->findChildren<QTimer *>())
                if (timer->isActive())
                    names.append(timer->objectName());
            names.sort();
            return names;
        };
        // The first screen: the prompt blinks, the emblem builds up, the duck,
        // the click-me picture and the banner move.
        const QStringList shown = {"tmrAnim", "tmrChooseDiff", "tmrClickMe", "tmrDuckAnim", "tmrIcon"};
        QTRY_COMPARE(running().join(u' '), shown.join(u' '));
        Label *banner = Text("lblAd");
        QTRY_VERIFY(banner->x() > -100); // moved on from where it starts

        if (minimise)
            window.showMinimized();
        else
            window.hide();
        QTRY_VERIFY(running().isEmpty());
        const int left = banner->x();
        const bool prompt = Text("lblLoser")->isVisible();
        QTest::qWait(30); // three of the banner's ticks, if it still ran
        QCOMPARE(banner->x(), left);
        QCOMPARE(Text("lblLoser")->isVisible(), prompt);

        // The game goes on meanwhile: what its phase asks for runs on waking.
        Game().ChooseDifficulty(Difficulty::Beginner);
        QVERIFY(running().isEmpty());

        if (minimise)
            window.showNormal();
        else
            window.show();
        QTRY_COMPARE(running(), QStringList({"tmrAnim", "tmrClickMe", "tmrDuckAnim", "tmrIcon"}));
        // From where it stood, not from the start.
        QTRY_VERIFY(banner->x() != left);
        QVERIFY(banner->x() > left && banner->x() < left + 200);
    }

    // The menus work from the keyboard through their access keys alone:
    // Alt+G opens Game, and N there starts a new game.
    void menusOpenByTheirAccessKeys()
    {
        QVERIFY(QTest::qWaitForWindowActive(m_w->window.get()));
        ChooseMasterAndPlay();
        QTest::keyClick(m_w->window.get(), Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
        QTRY_COMPARE(Game().phase(), Phase::Choosing);
        QCOMPARE(m_w->sound.played.count(Cue::StartUp), 2);
        QVERIFY(Menu("mnuNewGame")->shortcut().isEmpty());
    }
};

} // namespace zuppix::ui

QTEST_MAIN(zuppix::ui::TestFrmZuppix)
#include "test_frmZuppix.moc"
