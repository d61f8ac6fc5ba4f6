// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "FakeDisplay.h"
#include "ManualTimer.h"
#include "PauseRows.h"
#include "SavedGameOf.h"

#include "control/GameController.h"
#include "storage/FolderLock.h"
#include "storage/SavedGames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

using namespace zuppix;
using game::Clock;

Q_DECLARE_METATYPE(zuppix::SavedGame)
Q_DECLARE_METATYPE(zuppix::FileResult)

class TestGameController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ManualGame> m_game;
    // The cells of the target shown last, as the view is told them.
    QList<int> m_shown;
    int m_shownCount = 0;

    GameController &Controller() { return *m_game->controller; }

    // What the view does with a new target: paints it, then says so.
    void PaintEachTarget()
    {
        connect(&Controller(), &GameController::targetShown, this, [this](const game::TargetInfo &target) {
            m_shown = target.cells;
            ++m_shownCount;
            Controller().targetOnScreen(Clock::now());
        });
    }

    void HitAll()
    {
        for (int cell : m_shown)
            Controller().hit(cell, Clock::now());
    }

    // Plays the current level to its end without a miss.
    // The reactions are written on the history's own thread, under the folder
    // lock: a test that takes or needs the lock waits for those writes first,
    // so that only the lock it means is held.
    void FinishHistoryWrites() { Controller().History(); }

    void ClearLevel()
    {
        const int level = Controller().state().level;
        for (int target = 1; target <= TargetsPerLevel(level); ++target) {
            HitAll();
            m_game->play->fire();
        }
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(
            QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), m_folder->filePath(QStringLiteral("HighScores.dat"))));
        m_game = std::make_unique<ManualGame>(m_folder->path());
        m_shown.clear();
        m_shownCount = 0;
        QVERIFY(Controller().NewGame().ok);
    }

    void cleanup()
    {
        m_game.reset();
        m_folder.reset();
    }

    // A target drawn late must still get its full time: the clock starts at
    // the paint, not at the placement, and no block counts before it.
    void targetTimeStartsOnlyOncePainted()
    {
        GameController &c = Controller();
        QSignalSpy shown(&c, &GameController::targetShown);
        QSignalSpy started(&c, &GameController::targetStarted);
        QSignalSpy hits(&c, &GameController::blockHit);
        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        QCOMPARE(c.phase(), Phase::Playing);
        QCOMPARE(shown.size(), 1);
        const auto target = shown[0][0].value<game::TargetInfo>();
        QCOMPARE(target.level, 1);
        QCOMPARE(target.target, 1);
        QCOMPARE(target.tryNumber, 1);
        QCOMPARE(target.difficulty, Difficulty::Master);
        QCOMPARE(target.cells.size(), 1);
        QVERIFY(!m_game->play->isActive());
        c.hit(target.cells[0], Clock::now());
        QVERIFY(hits.isEmpty());
        m_game->play->fire();
        QCOMPARE(c.state().targetNo, 1);

        const Clock::time_point painted = Clock::now();
        c.targetOnScreen(painted);
        QVERIFY(m_game->play->isActive());
        QCOMPARE(m_game->play->interval(), 1000);
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].value<game::Onset>().at, painted);
        QCOMPARE(started[0][0].value<game::Onset>().source, game::OnsetSource::Paint);
        // A second report of the same paint does not restart its time.
        c.targetOnScreen(Clock::now());
        QCOMPARE(m_game->play->starts, 1);

        const Clock::time_point pressed = Clock::now();
        c.hit(target.cells[0], pressed);
        c.hit(target.cells[0], pressed); // a block counts once
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0][0].toInt(), target.cells[0]);
        QCOMPARE(hits[0][1].value<Clock::time_point>(), pressed);
    }

    // With the display's reports, a target's time runs from the frame that
    // showed it, its blocks count from its paint, and it is taken off on the
    // display's frames: the next target's paint lands in the frame that ends
    // its whole frames. Taken back, it is no longer waited on.
    void targetsRunOnTheDisplaysFrames()
    {
        GameController &c = Controller();
        FakeDisplay display;
        c.setPresentationClock(&display);
        PaintEachTarget();
        QSignalSpy started(&c, &GameController::targetStarted);
        QSignalSpy hits(&c, &GameController::blockHit);
        QSignalSpy cleared(&c, &GameController::targetCleared);
        c.ChooseDifficulty(Difficulty::Master); // 1000 ms: 60 frames at 60 Hz
        c.Play();
        QCOMPARE(m_shownCount, 1);
        QVERIFY(started.isEmpty());
        c.hit(m_shown[0], Clock::now()); // painted, not yet reported
        QCOMPARE(hits.size(), 1);

        const Clock::time_point onset = Clock::now();
        Q_EMIT display.presented(display.Frame(onset, 300, 16'666'667));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started[0][0].value<game::Onset>().source, game::OnsetSource::Presentation);
        QCOMPARE(display.watched, QList<quint64> {359});
        QCOMPARE(m_game->play->deadline, onset + std::chrono::nanoseconds(62 * 16'666'667)); // should it not come
        Q_EMIT display.frameReached(display.Frame(onset, 358, 16'666'667));
        QCOMPARE(cleared.size(), 0);
        Q_EMIT display.frameReached(display.Frame(onset, 359, 16'666'667));
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(m_shownCount, 2);

        c.pauseInput(PauseInput::FocusLost, Clock::now());
        Q_EMIT display.presented(display.Frame(onset, 360, 16'666'667));
        QCOMPARE(started.size(), 1);
        c.setPresentationClock(nullptr);
    }

    // A target with a block left when its time ends loses the level: the
    // blocks left are reported, the try counts, nothing more is timed.
    void partlyClearedTargetLosesTheLevel()
    {
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Beginner);
        c.Play();
        ClearLevel();
        for (int level = 2; level <= 3; ++level) {
            c.Continue();
            m_game->quiet->fire();
            ClearLevel();
        }
        c.Continue();
        m_game->quiet->fire();
        QCOMPARE(c.state().level, 4);
        QCOMPARE(m_shown.size(), 2);

        QSignalSpy ended(&c, &GameController::targetEnded);
        QSignalSpy lost(&c, &GameController::levelLost);
        QSignalSpy cleared(&c, &GameController::targetCleared);
        c.hit(m_shown[0], Clock::now());
        m_game->play->fire();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended[0][0].value<QList<int>>(), QList<int>({m_shown[1]}));
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost[0][0].toInt(), 4);
        QCOMPARE(lost[0][1].toInt(), 1);
        QVERIFY(cleared.isEmpty());
        QCOMPARE(c.phase(), Phase::Failed);
        QVERIFY(!m_game->play->isActive() && !m_game->quiet->isActive());
        QCOMPARE(c.state().restartLevel, 4);

        // Repeat plays it again as its second try.
        QSignalSpy reset(&c, &GameController::levelReset);
        c.Repeat();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(reset[0][0].toInt(), 4);
        QSignalSpy shown(&c, &GameController::targetShown);
        c.Play();
        QCOMPARE(shown[0][0].value<game::TargetInfo>().tryNumber, 2);
        QCOMPARE(shown[0][0].value<game::TargetInfo>().target, 1);
    }

    // The flow through a level: each cleared target lights its marker, the
    // last completes the level, Continue waits three seconds, then the next
    // level's first target comes.
    void levelDoneThenPauseThenNextLevel()
    {
        GameController &c = Controller();
        PaintEachTarget();
        QSignalSpy cleared(&c, &GameController::targetCleared);
        QSignalSpy done(&c, &GameController::levelDone);
        QSignalSpy phases(&c, &GameController::phaseChanged);
        QSignalSpy chosen(&c, &GameController::difficultyChosen);
        QSignalSpy quietEnded(&c, &GameController::quietEnded);
        c.ChooseDifficulty(Difficulty::Master);
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen[0][0].value<Difficulty>(), Difficulty::Master);
        c.Play();
        ClearLevel();
        QCOMPARE(cleared.size(), 15);
        QCOMPARE(cleared.last()[1].toInt(), 15);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0], QVariantList({1, 1, 175}));
        QCOMPARE(c.phase(), Phase::LevelDone);
        QVERIFY(!m_game->play->isActive());

        c.Continue();
        QCOMPARE(c.phase(), Phase::Quiet);
        QVERIFY(m_game->quiet->isActive());
        QCOMPARE(m_game->quiet->interval(), QuietMs);
        const int targets = m_shownCount;
        m_game->play->fire(); // no target runs in the quiet seconds
        QCOMPARE(m_shownCount, targets);
        QCOMPARE(quietEnded.size(), 0);
        m_game->quiet->fire();
        QCOMPARE(quietEnded.size(), 1); // play goes on: the window beeps
        QCOMPARE(c.phase(), Phase::Playing);
        QVERIFY(!m_game->quiet->isActive());
        QCOMPARE(m_shownCount, targets + 1);
        QCOMPARE(m_game->play->interval(), 900);
        const QList<Phase> expected = {Phase::Ready, Phase::Playing, Phase::LevelDone, Phase::Quiet, Phase::Playing};
        QCOMPARE(phases.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(phases[i][0].value<Phase>(), expected[i]);
    }

    // New Game and Restart stop a running target or pause; no stale tick counts.
    void newGameAndRestartStopEveryTimer()
    {
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        QVERIFY(m_game->play->isActive());
        c.NewGame();
        QVERIFY(!m_game->play->isActive());
        QCOMPARE(c.phase(), Phase::Choosing);

        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        ClearLevel();
        c.Continue();
        c.Restart();
        QVERIFY(!m_game->quiet->isActive());
        m_game->quiet->fire();
        QCOMPARE(c.phase(), Phase::Choosing);
        QCOMPARE(c.state().tries[1], 0);
    }

    // A game begins at the first Play after New Game, Restart or a load, not
    // at a Repeat or the next level.
    void gameStartedOncePerGame()
    {
        GameController &c = Controller();
        PaintEachTarget();
        QSignalSpy started(&c, &GameController::gameStarted);
        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        ClearLevel();
        c.Continue();
        m_game->quiet->fire();
        m_game->play->fire(); // missed
        c.Repeat();
        c.Play();
        QCOMPARE(started.size(), 1);
        QVERIFY(c.LoadGame(GameOf(Difficulty::Beginner, 2)));
        c.Play();
        QCOMPARE(started.size(), 2);
    }

    // The save holds the difficulty that is being played.
    void saveRecordsTheDifficultyPlayed_data()
    {
        QTest::addColumn<Difficulty>("difficulty");
        QTest::newRow("Beginner") << Difficulty::Beginner;
        QTest::newRow("Intermediate") << Difficulty::Intermediate;
        QTest::newRow("Master") << Difficulty::Master;
    }
    void saveRecordsTheDifficultyPlayed()
    {
        QFETCH(Difficulty, difficulty);
        GameController &c = Controller();
        PaintEachTarget();
        QVERIFY(c.SaveProblem()); // nothing completed yet
        c.ChooseDifficulty(difficulty);
        c.Play();
        ClearLevel();
        QVERIFY(!c.SaveProblem());
        FinishHistoryWrites();
        QVERIFY(c.SaveGame(QStringLiteral("mine")).ok);
        SavedGames files(m_folder->path());
        const LoadResult loaded = files.LoadGame(QStringLiteral("mine"));
        QVERIFY(loaded.game);
        QCOMPARE(loaded.game->difficulty, difficulty);
        QCOMPARE(loaded.game->levels, 1);
        QCOMPARE(loaded.game->tries[1], 1);

        // Loaded back through the controller after a restart: ready at level 2.
        QSignalSpy restarted(&c, &GameController::gameRestarted);
        QSignalSpy gameLoaded(&c, &GameController::gameLoaded);
        c.Restart();
        QCOMPARE(restarted.size(), 1);
        const GameController::Loaded again = c.LoadSavedGame(QStringLiteral("mine"));
        QVERIFY(again.loaded && again.read.ok);
        QCOMPARE(gameLoaded.size(), 1);
        QCOMPARE(c.phase(), Phase::Ready);
        QCOMPARE(c.state().difficulty, difficulty);
        QCOMPARE(c.state().level, 2);
        const GameController::Loaded missing = c.LoadSavedGame(QStringLiteral("none"));
        QVERIFY(!missing.loaded && !missing.read.ok);
        QCOMPARE(gameLoaded.size(), 1);
    }

    // While another copy holds the data folder's lock, a save waits without
    // holding anything up: it is tried again on the lock timer, the wait is
    // said after the first retry, and the game as it stood when saved is
    // written once the other copy lets go. Stopping the wait makes no save
    // and says so. Start-up's clean-up waits the same way.
    void changesWaitForAnotherCopy_data()
    {
        QTest::addColumn<bool>("startUp"); // else a save
        QTest::addColumn<bool>("letGo");   // else the player stops waiting
        QTest::newRow("save, let go") << false << true;
        QTest::newRow("save, stopped") << false << false;
        QTest::newRow("start-up, let go") << true << true;
        QTest::newRow("start-up, stopped") << true << false;
    }
    void changesWaitForAnotherCopy()
    {
        QFETCH(bool, startUp);
        QFETCH(bool, letGo);
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Beginner);
        c.Play();
        ClearLevel();
        const QString leftover = m_folder->filePath(QStringLiteral(".zuppix-a1B2c3.tmp"));
        QFile(leftover).open(QIODevice::WriteOnly);
        const QString file = startUp ? m_folder->filePath(QStringLiteral("HighScores.dat"))
                                     : m_folder->filePath(QStringLiteral("mine.dat"));

        FinishHistoryWrites();
        std::optional<DataFiles::FolderLock> other(std::in_place, m_folder->path(), QString());
        QVERIFY(other->held());
        QSignalSpy began(&c, &GameController::folderWaitBegan);
        QSignalSpy ended(&c, &GameController::folderWaitEnded);
        QSignalSpy saved(&c, &GameController::gameSaved);
        QSignalSpy prepared(&c, &GameController::folderPrepared);
        const FileResult asked = startUp ? c.PrepareFolder({m_folder->path(), m_folder->path()})
                                         : c.SaveGame(QStringLiteral("mine"));
        QCOMPARE(asked.problem, FileProblem::LockWaiting);
        QVERIFY(c.waitingForFolder());
        QVERIFY(m_game->lock->isActive());
        QCOMPARE(began.size(), 0); // a change of a few milliseconds goes unsaid
        m_game->lock->fire();
        QCOMPARE(began.size(), 1);
        QCOMPARE(began[0][0].value<FileResult>().path, file);
        m_game->lock->fire();
        QCOMPARE(began.size(), 1);
        // Play goes on meanwhile; the save is of the game when it was asked.
        c.Continue();
        m_game->quiet->fire();
        ClearLevel();
        QVERIFY(c.state().tries[2] == 1); // level 2 played through

        if (letGo) {
            other.reset();
            FinishHistoryWrites(); // level 2's, which waited for the other copy too
            m_game->lock->fire();
        } else {
            c.StopWaiting();
        }
        QVERIFY(!c.waitingForFolder());
        QVERIFY(!m_game->lock->isActive());
        QCOMPARE(ended.size(), 1);
        QSignalSpy &done = startUp ? prepared : saved;
        QCOMPARE(done.size(), 1);
        QCOMPARE((startUp ? saved : prepared).size(), 0);
        const FileResult result = done[0][0].value<FileResult>();
        if (letGo) {
            QVERIFY(result.ok);
        } else {
            QCOMPARE(result.problem, FileProblem::LockWaitStopped);
            QCOMPARE(result.path, file);
        }
        QCOMPARE(QFile::exists(leftover), !(startUp && letGo));
        if (!startUp) {
            const LoadResult loaded = SavedGames(m_folder->path()).LoadGame(QStringLiteral("mine"));
            QCOMPARE(bool(loaded.game), letGo);
            if (letGo)
                QCOMPARE(loaded.game->levels, 1);
        }
    }

    // A change asked while another waits comes after it, and is not tried before.
    void changesWaitInTurn()
    {
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Beginner);
        c.Play();
        ClearLevel();
        FinishHistoryWrites();
        std::optional<DataFiles::FolderLock> other(std::in_place, m_folder->path(), QString());
        QSignalSpy saved(&c, &GameController::gameSaved);
        QCOMPARE(c.SaveGame(QStringLiteral("first")).problem, FileProblem::LockWaiting);
        QCOMPARE(c.SaveGame(QStringLiteral("second")).problem, FileProblem::LockWaiting);
        other.reset();
        m_game->lock->fire();
        QCOMPARE(saved.size(), 2);
        QVERIFY(saved[0][0].value<FileResult>().ok);
        QVERIFY(saved[1][0].value<FileResult>().ok);
        SavedGames files(m_folder->path());
        QVERIFY(files.ReadTable().ok);
        QCOMPARE(files.fileNames(), QStringList({QStringLiteral("first"), QStringLiteral("second")}));
        // With no other copy, a save is made at once.
        QVERIFY(c.SaveGame(QStringLiteral("third")).ok);
        QVERIFY(!m_game->lock->isActive());
    }

    // A record the rules cannot play is refused whole: nothing changes.
    void loadOfARecordOutOfRangeChangesNothing_data()
    {
        QTest::addColumn<SavedGame>("saved");
        SavedGame noDifficulty = GameOf(Difficulty::Beginner, 2);
        noDifficulty.difficulty = Difficulty::None;
        SavedGame unknownDifficulty = GameOf(Difficulty::Beginner, 2);
        unknownDifficulty.difficulty = static_cast<Difficulty>(4);
        SavedGame noTry = GameOf(Difficulty::Master, 3);
        noTry.tries[2] = 0;
        SavedGame negativeScore = GameOf(Difficulty::Master, 3);
        negativeScore.levelScore[3] = -5;
        QTest::newRow("no difficulty") << noDifficulty;
        QTest::newRow("difficulty 4") << unknownDifficulty;
        QTest::newRow("no level completed") << GameOf(Difficulty::Master, 0);
        QTest::newRow("negative levels") << GameOf(Difficulty::Master, -1);
        QTest::newRow("all 15 completed") << GameOf(Difficulty::Master, 15);
        QTest::newRow("16 levels") << GameOf(Difficulty::Master, 16);
        QTest::newRow("a level without a try") << noTry;
        QTest::newRow("a negative score") << negativeScore;
    }
    void loadOfARecordOutOfRangeChangesNothing()
    {
        QFETCH(SavedGame, saved);
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Intermediate);
        c.Play();
        const GameState before = c.state();
        QSignalSpy phases(&c, &GameController::phaseChanged);
        QSignalSpy replaced(&c, &GameController::recordReplaced);
        QSignalSpy loaded(&c, &GameController::gameLoaded);
        QVERIFY(!c.LoadGame(saved));
        QVERIFY(phases.isEmpty() && replaced.isEmpty() && loaded.isEmpty());
        QCOMPARE(c.phase(), Phase::Playing);
        QVERIFY(m_game->play->isActive());
        QCOMPARE(c.state().difficulty, before.difficulty);
        QCOMPARE(c.state().level, before.level);
        QCOMPARE(c.state().tries, before.tries);
        QCOMPARE(c.state().targetTime, before.targetTime);
    }

    // A sound record replaces the game in progress and stops its target.
    void loadReplacesTheGameInProgress()
    {
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        QSignalSpy replaced(&c, &GameController::recordReplaced);
        QVERIFY(c.LoadGame(GameOf(Difficulty::Beginner, 14)));
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(c.phase(), Phase::Ready);
        QVERIFY(!m_game->play->isActive());
        QCOMPARE(c.completedLevels(), 14);
        QCOMPARE(c.state().difficulty, Difficulty::Beginner);
        c.Play();
        QCOMPARE(c.state().level, 15);
        QCOMPARE(m_game->play->interval(), 2600);
    }

    // Each phase and each input of the player's pause, as the window hands
    // them over: what runs is paused, the target taken back without a try,
    // a miss or a hit; only the player resumes, into the quiet seconds.
    void pauseInEachPhase_data() { AddPauseRows(); }
    void pauseInEachPhase()
    {
        QFETCH(QString, from);
        QFETCH(PauseInput, input);
        QFETCH(Phase, to);
        GameController &c = Controller();
        PaintEachTarget();
        connect(&c, &GameController::nameWanted, this, [&c] { c.EnterName(QString()); });
        // Level 4 has two blocks a target: the running one is paused half hit.
        QVERIFY(c.LoadGame(GameOf(Difficulty::Beginner, from == "Won" ? 14 : 3)));
        if (from != "Ready") {
            c.Play();
            if (from == "Failed")
                m_game->play->fire();
            else if (from == "LevelDone" || from == "Quiet" || from == "Won")
                ClearLevel();
            if (from == "Quiet")
                c.Continue();
            if (from == "Playing" || from == "Suspended")
                c.hit(m_shown[0], Clock::now());
            if (from == "Suspended")
                c.pauseInput(PauseInput::PauseKey, Clock::now());
        }
        if (from == "Choosing")
            c.NewGame();
        const GameState before = c.state();
        const Phase phase = c.phase();
        const int targets = m_shownCount;
        QSignalSpy withdrawn(&c, &GameController::targetWithdrawn);
        QSignalSpy ended(&c, &GameController::targetEnded);
        QSignalSpy hits(&c, &GameController::blockHit);
        QSignalSpy lost(&c, &GameController::levelLost);
        QSignalSpy phases(&c, &GameController::phaseChanged);

        c.pauseInput(input, Clock::now());
        QCOMPARE(c.phase(), to);
        QCOMPARE(withdrawn.size(), phase == Phase::Playing && to == Phase::Suspended ? 1 : 0);
        QCOMPARE(phases.size(), to == phase ? 0 : 1);
        QVERIFY(ended.isEmpty() && hits.isEmpty() && lost.isEmpty());
        QCOMPARE(m_shownCount, targets); // a resume shows no target before the quiet seconds
        QCOMPARE(c.state().level, before.level);
        QCOMPARE(c.state().targetNo, before.targetNo);
        QCOMPARE(c.state().tries, before.tries);
        // Only a running target is timed; only the quiet seconds wait.
        QCOMPARE(m_game->play->isActive(), to == Phase::Playing);
        QCOMPARE(m_game->quiet->isActive(), to == Phase::Quiet);
        if (to == Phase::Quiet && phase == Phase::Suspended)
            QCOMPARE(m_game->quiet->interval(), QuietMs);
    }

    // Resuming is Continue again: after the quiet seconds the same target
    // number of the same level comes back whole, and the level scores as if
    // the paused target had never been shown. Nothing is written meanwhile.
    void resumeBringsTheSameTargetBack()
    {
        GameController &c = Controller();
        PaintEachTarget();
        QSignalSpy shown(&c, &GameController::targetShown);
        QSignalSpy done(&c, &GameController::levelDone);
        QVERIFY(c.LoadGame(GameOf(Difficulty::Intermediate, 3)));
        c.Play();
        HitAll();
        m_game->play->fire(); // target 2 of level 4 is up
        c.hit(m_shown[0], Clock::now());
        const auto files = [this] {
            QStringList list;
            for (const QFileInfo &file : QDir(m_folder->path()).entryInfoList(QDir::Files))
                list.append(file.fileName() + QString::number(file.size())
                            + file.lastModified().toString(Qt::ISODateWithMs));
            return list;
        };
        c.History(); // target 1's reactions are written off the hit path
        const QStringList before = files();

        c.pauseInput(PauseInput::FocusLost, Clock::now());
        m_game->play->fire(); // a tick already on its way counts nothing
        m_game->quiet->fire();
        QCOMPARE(c.phase(), Phase::Suspended);
        c.pauseInput(PauseInput::SpaceKey, Clock::now());
        QCOMPARE(c.phase(), Phase::Quiet);
        QCOMPARE(shown.size(), 2);
        m_game->quiet->fire();
        QCOMPARE(c.phase(), Phase::Playing);
        QCOMPARE(shown.size(), 3);
        const auto again = shown.last()[0].value<game::TargetInfo>();
        QCOMPARE(again.level, 4);
        QCOMPARE(again.target, 2);
        QCOMPARE(again.tryNumber, 1);
        QCOMPARE(again.cells.size(), 2);
        c.History();
        QCOMPARE(files(), before);

        ClearLevel(); // target 2 again and the rest
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0], QVariantList({4, 1, ScoreFor(4, 1)}));
    }

    // The mouse-down that gives the window its focus back is not the player
    // asking to go on; one a moment later is.
    void clickThatBringsTheWindowBackResumesNothing()
    {
        using namespace std::chrono_literals;
        GameController &c = Controller();
        PaintEachTarget();
        c.ChooseDifficulty(Difficulty::Beginner);
        c.Play();
        const Clock::time_point t = Clock::now();
        c.pauseInput(PauseInput::FocusLost, t);
        c.pauseInput(PauseInput::FocusBack, t + 5s);
        QCOMPARE(c.phase(), Phase::Suspended);
        c.pauseInput(PauseInput::BoardClick, t + 5s + 3ms);
        QCOMPARE(c.phase(), Phase::Suspended);
        QVERIFY(!m_game->quiet->isActive());
        c.pauseInput(PauseInput::BoardClick, t + 5s + 800ms);
        QCOMPARE(c.phase(), Phase::Quiet);
    }

    // The last level won: the score is offered to the difficulty's table,
    // the name asked for once, and the record's total starts again.
    void winningOffersTheFinalScore()
    {
        GameController &c = Controller();
        PaintEachTarget();
        QSignalSpy won(&c, &GameController::gameWon);
        QSignalSpy asked(&c, &GameController::nameWanted);
        QSignalSpy offered(&c, &GameController::finalScoreOffered);
        QVERIFY(c.LoadGame(GameOf(Difficulty::Master, 14)));
        c.Play();
        ClearLevel();
        QCOMPARE(c.phase(), Phase::Won);
        // Nothing is entered until the name comes, and it is asked for once.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0][0].value<Difficulty>(), Difficulty::Master);
        QCOMPARE(offered.size(), 0);
        QCOMPARE(c.highScores().table(Difficulty::Master)[0].score, 0);
        c.EnterName(QStringLiteral("Ace"));
        c.EnterName(QStringLiteral("Twice"));
        const int total = 21000; // every level done at the first try
        QCOMPARE(won.size(), 1);
        QCOMPARE(won[0][0].toInt(), total);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0][0].value<Difficulty>(), Difficulty::Master);
        QCOMPARE(c.highScores().table(Difficulty::Master)[0].name, QStringLiteral("Ace"));
        QCOMPARE(c.highScores().table(Difficulty::Master)[0].score, total);
        QCOMPARE(c.state().finalScore, 0);
        QVERIFY(c.SaveProblem()); // a won game cannot be saved
    }
};

QTEST_GUILESS_MAIN(TestGameController)
#include "test_gamecontroller.moc"
