// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/FramePacer.h"
#include "game/FocusClick.h"
#include "game/Game.h"
#include "game/GameEvents.h"
#include "storage/HighScores.h"
#include "storage/HistoryWriter.h"
#include "storage/ProgramFolders.h"
#include "storage/ReactionRecorder.h"
#include "storage/SavedGame.h"
#include "storage/SavedGames.h"

#include <QObject>
#include <QRandomGenerator>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zuppix {

class GameTimer;

// Runs a game: the record, the top-ten tables, the saved games, the reaction
// history, the time a target stays up and the quiet seconds before a level, and
// every flow between them.
// It says what changed through its signals; a window shows that and hands
// it the player's input. Nothing here knows a widget.
class GameController : public QObject
{
    Q_OBJECT
public:
    // The tables and saved games live in dataFolder ("" keeps nothing). The
    // play timer times each target, the quiet timer the seconds before a
    // level, the lock timer the tries at the data folder's lock while
    // another copy of the game holds it.
    GameController(const QString &dataFolder, std::unique_ptr<GameTimer> playTimer,
                   std::unique_ptr<GameTimer> quietTimer, std::unique_ptr<GameTimer> lockTimer,
                   RandomSource random = {}, QObject *parent = nullptr);
    ~GameController() override;

    const GameState &state() const { return m_game.state(); }
    Phase phase() const { return m_game.phase(); }
    // The time the current level's targets stay up, in milliseconds.
    qint16 targetTime() const { return m_game.TargetTime(); }
    bool won() const { return m_game.Won(); }
    // Levels 1..completedLevels() of the record are done and shown on the ladder.
    int completedLevels() const { return m_game.state().restartLevel - 1; }

    // What the player keeps, to read; every change goes through the calls below.
    const HighScores &highScores() const { return m_highScores; }
    const SavedGames &savedGames() const { return m_savedGames; }
    const ReactionRecorder &recorder() const { return m_recorder; }

    // The reaction history with every target ended so far in its file: what
    // the Statistics window reads, the game in play, and the last write's problem.
    struct WrittenHistory {
        ReactionHistory history;
        quint32 currentGame = 0;
        FileResult problem;
    };
    WrittenHistory History();

    // Start-up and New Game: a new game at the choice of difficulty, the
    // tables read again. !ok when the tables had to be mended.
    FileResult NewGame();
    void ChooseDifficulty(Difficulty difficulty);
    void Play();
    void Continue();
    void Repeat();
    void Restart();
    // Exit: no timer runs any more.
    void Stop();

    // The display's reports of the frames it presents, which time the
    // targets from then on; null: each target's paint times it.
    void setPresentationClock(PresentationClock *clock) { m_pacer.setClock(clock); }
    // What times the targets, to be heard by whoever measures it.
    const FramePacer &pacer() const { return m_pacer; }

    // After the paint that shows targetShown's cells returned: its blocks
    // count from now, and its time from the frame that shows it.
    void targetOnScreen(zuppix::game::Clock::time_point paintedAt);
    // A mouse-down on a cell 1..25, at the input event's own time.
    void hit(int cell, zuppix::game::Clock::time_point at);
    // The player's pause: the window losing or regaining the focus, P,
    // Space, a click on the board, at the time it happened.
    void pauseInput(zuppix::PauseInput input, zuppix::game::Clock::time_point at);

    // The name the player typed for the won game's entry after nameWanted
    // ("" when the box was cancelled); the score is entered as the table
    // then stands. Without a name wanted it does nothing.
    void EnterName(const QString &typed);

    // Why Save Game must not open now, if it must not.
    std::optional<FileProblem> SaveProblem() const;
    // Reads the table of saved games: !ok when Load Game has nothing to offer.
    FileResult LoadProblem();
    // Saves the completed levels under name, with the difficulty being
    // played. While another copy holds the data folder's lock the result is
    // LockWaiting: the game as it stands now is saved once the other copy
    // lets go, and gameSaved tells how it went.
    FileResult SaveGame(const QString &name);

    // Start-up: readies the data folder (PrepareDataFolder). While another
    // copy holds its lock the result is LockWaiting, and folderPrepared
    // follows once it is done.
    FileResult PrepareFolder(const ProgramFolders &folders);
    // Whether a change waits for another copy's lock.
    bool waitingForFolder() const { return !m_folderChanges.empty(); }
    // The player gives up waiting: no change that waits is made, and each
    // one's result is LockWaitStopped.
    void StopWaiting();
    // Puts a saved game's completed levels on the record, ready to play the
    // next. A record out of range (no such difficulty, no level left to
    // play, a level without a try) changes nothing and gives false.
    bool LoadGame(const SavedGame &saved);
    // The saved game under name, read and checked whole before anything
    // changes, then put on the record as LoadGame does.
    struct Loaded {
        bool loaded = false;
        FileResult read; // !ok: the file could not be read, or not all of it
    };
    Loaded LoadSavedGame(const QString &name);
    // The table of saved games read again from its file.
    FileResult ReadSavedGames();
    // The saved game under name deleted; the table as it now stands, whatever the result.
    FileResult DeleteSavedGame(const QString &name);

    // The top-ten tables read again from their file.
    FileResult ReadHighScores();
    // The tables scope names back to their starting rows, written.
    FileResult ResetHighScores(ResetScope scope);

Q_SIGNALS:
    // Each transition says the phase it lands in, also when that is the
    // phase it left (New Game while choosing, a load while ready).
    void phaseChanged(zuppix::game::Phase phase);
    // Start-up and New Game: a new game waits for its difficulty.
    void newGameReady();
    // A new game begins: Play from level 1 after New Game or Restart, or the
    // first Play after a load.
    void gameStarted();
    // Placed on the board: the view paints it, then calls targetOnScreen.
    // The next paint after targetEnded takes the previous target off.
    void targetShown(const zuppix::game::TargetInfo &target);
    // The target's time runs from its onset.
    void targetStarted(const zuppix::game::Onset &onset);
    void blockHit(int cell, zuppix::game::Clock::time_point at);
    // The target's time ran out; unhitCells empty: every block was hit.
    void targetEnded(const QList<int> &unhitCells);
    // The running target was taken back: it counts nothing.
    void targetWithdrawn();
    // Target `target` of `level` was cleared in time: its marker lights.
    void targetCleared(int level, int target);
    // The player chose a difficulty: ready to play.
    void difficultyChosen(zuppix::Difficulty difficulty);
    // A saved game was put on the record: ready to play its next level.
    void gameLoaded();
    // Restart: the whole game again from the choice of difficulty.
    void gameRestarted();
    // A level's quiet seconds are over and play goes on: its target comes next.
    void quietEnded();
    void levelDone(int level, int tries, int score);
    void levelLost(int level, int tries);
    // Repeat: the failed level's cleared targets count no more.
    void levelReset(int level);
    void gameWon(int finalScore);
    // The won game's score enters the difficulty's top ten: the view asks
    // the player's name, with nothing locked, and hands it to EnterName.
    void nameWanted(zuppix::Difficulty difficulty);
    // The won game's score was offered to the difficulty's top ten.
    void finalScoreOffered(zuppix::Difficulty difficulty, const zuppix::FileResult &entered);
    // The reaction history could not be written (said for the first such
    // write of the run only), or what stood in its place was kept aside and
    // a new history begun (`kept`).
    void historyProblem(const zuppix::FileResult &result);
    // The record was replaced whole (New Game, Restart, a load): the ladder
    // and markers show it afresh.
    void recordReplaced();
    // A change of the data files has waited a while for another copy of the
    // game, which holds the folder's lock (`busy` names the file to change);
    // it goes on waiting until that copy lets go or StopWaiting.
    void folderWaitBegan(const zuppix::FileResult &busy);
    // No change waits any more: the results follow.
    void folderWaitEnded();
    // How a save that waited for the lock went.
    void gameSaved(const zuppix::FileResult &result);
    // How a start-up that waited for the lock readied the data folder.
    void folderPrepared(const zuppix::FileResult &result);

private:
    // The reaction history hears of every target from the signals alone.
    void RecordReactions();
    // A target shown and not yet ended is taken back: it counts nothing.
    void WithdrawTarget();
    // Which timers may run in the phase the game is now in, then the news.
    void EnterPhase();
    void ShowTarget();
    void PlayTimeUp();
    void QuietOver();
    void OfferFinalScore(const std::optional<QString> &typed = std::nullopt);
    double Random();
    // A change of the data files, tried now; while another copy holds the
    // folder's lock it waits its turn, tried again on the lock timer, and
    // `done` hears its result.
    using FolderChange = std::function<FileResult()>;
    using ChangeDone = std::function<void(const FileResult &)>;
    FileResult ChangeFolder(FolderChange change, ChangeDone done);
    void LockTick();

    Game m_game;
    HighScores m_highScores;
    SavedGames m_savedGames;
    HistoryWriter m_historyWriter;
    ReactionRecorder m_recorder;
    bool m_nameWanted = false; // the won game's score waits for EnterName
    std::unique_ptr<GameTimer> m_playTimer;
    std::unique_ptr<GameTimer> m_quietTimer;
    std::unique_ptr<GameTimer> m_lockTimer;
    struct WaitingChange {
        FolderChange change;
        ChangeDone done;
        QString path; // the file it changes, as the lock named it
    };
    std::vector<WaitingChange> m_folderChanges; // in the order asked
    bool m_folderWaitSaid = false;
    RandomSource m_random;        // given by the caller, or ...
    QRandomGenerator m_generator; // ... seeded at each New Game
    bool m_targetShown = false;   // placed, and neither ended nor withdrawn
    bool m_targetRunning = false; // painted: its blocks count
    FramePacer m_pacer;           // its time, on the play timer
    bool m_newGame = true;        // the next Play begins a game
    FocusClick m_focusClick;      // the click that brings the window back resumes nothing
};

} // namespace zuppix
