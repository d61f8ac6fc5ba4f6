// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/GameController.h"

#include "game/GameTimer.h"
#include "storage/FolderLock.h"

#include <QDateTime>

#include <utility>

namespace zuppix {

namespace {

// How often a change that waits for another copy tries the lock again; the
// player hears of the wait only after the first of these, so that the few
// milliseconds of another copy's change go unsaid.
constexpr int LockRetryMs = 200;

// One try at a change, with no wait for a lock another copy holds.
FileResult TryChange(const std::function<FileResult()> &change)
{
    // For the length of this one call no wait is allowed for the folder lock, so a lock another
    // copy holds comes back at once as a busy result (DataFiles::LockBusy) rather than blocking
    // the loop; ChangeFolder and LockTick then try again on m_lockTimer.
    const DataFiles::LockWaitScope once(DataFiles::LockWait::None());
    return change();
}

} // namespace

// All three timers are used without a null check: m_pacer keeps a reference to *m_playTimer, and
// the quiet and lock timers are connected here. The game draws its random numbers through
// Random(), so an injected source replaces m_generator everywhere.
GameController::GameController(const QString &dataFolder, std::unique_ptr<GameTimer> playTimer,
                               std::unique_ptr<GameTimer> quietTimer, std::unique_ptr<GameTimer> lockTimer,
                               RandomSource random, QObject *parent)
    : QObject(parent)
    , m_game([this] { return Random(); })
    , m_highScores(dataFolder)
    , m_savedGames(dataFolder)
    // The writer reports from its own thread; the news reaches the view on this one.
    , m_historyWriter(dataFolder,
                      [this](const FileResult &result) {
                          // The writer's report is copied into a queued call, so historyProblem is
                          // emitted on the controller's thread and never from the writer's.
                          QMetaObject::invokeMethod(
                              this, [this, result] { Q_EMIT historyProblem(result); }, Qt::QueuedConnection);
                      })
    , m_recorder([this](QList<ReactionRecord> records) { m_historyWriter.Append(std::move(records)); })
    , m_playTimer(std::move(playTimer))
    , m_quietTimer(std::move(quietTimer))
    , m_lockTimer(std::move(lockTimer))
    , m_random(std::move(random))
    , m_pacer(*m_playTimer)
{
    connect(&m_pacer, &FramePacer::started, this, &GameController::targetStarted);
    connect(&m_pacer, &FramePacer::due, this, &GameController::PlayTimeUp);
    connect(m_quietTimer.get(), &GameTimer::timeout, this, &GameController::QuietOver);
    connect(m_lockTimer.get(), &GameTimer::timeout, this, &GameController::LockTick);
    RecordReactions();
}

// The recorder follows the game through the same signals the view gets; the records it makes reach
// m_historyWriter through the lambda given to it in the constructor.
void GameController::RecordReactions()
{
    ReactionRecorder *recorder = &m_recorder;
    connect(this, &GameController::gameStarted, recorder, &ReactionRecorder::gameStarted);
    connect(this, &GameController::targetShown, recorder, &ReactionRecorder::targetShown);
    connect(this, &GameController::targetStarted, recorder, &ReactionRecorder::targetStarted);
    connect(this, &GameController::blockHit, recorder, &ReactionRecorder::blockHit);
    connect(this, &GameController::targetEnded, recorder, &ReactionRecorder::targetEnded);
    connect(this, &GameController::targetWithdrawn, recorder, &ReactionRecorder::targetWithdrawn);
}

void GameController::WithdrawTarget()
{
    m_targetRunning = false;
    m_pacer.Stop();
    // targetWithdrawn is emitted only when a target was shown and has not ended, so a second
    // withdraw, or one after PlayTimeUp, says nothing.
    if (std::exchange(m_targetShown, false))
        Q_EMIT targetWithdrawn();
}

GameController::~GameController() = default;

double GameController::Random()
{
    // With no injected source, m_generator is used; NewGame seeds it from the clock, so an
    // injected source keeps runs repeatable.
    return m_random ? m_random() : m_generator.generateDouble();
}

void GameController::EnterPhase()
{
    const Phase phase = m_game.phase();
    // A target's time runs only from its paint, so no phase starts the play timer here.
    WithdrawTarget();
    if (phase == Phase::Quiet)
        m_quietTimer->start(QuietMs);
    else
        m_quietTimer->stop();
    Q_EMIT phaseChanged(phase);
    // Only targetShown is emitted here; its time starts when the view reports the paint through
    // targetOnScreen.
    if (phase == Phase::Playing)
        ShowTarget();
}

void GameController::ShowTarget()
{
    const GameState &s = m_game.state();
    game::TargetInfo target;
    target.difficulty = s.difficulty;
    target.level = s.level;
    target.target = s.targetNo;
    // The try in progress is one past those counted: with tries[level] at 2, this is the third
    // try.
    target.tryNumber = s.tries[s.level] + 1;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (s.occupied[cell])
            target.cells.append(cell);
    m_targetShown = true;
    Q_EMIT targetShown(target);
}

FileResult GameController::NewGame()
{
    if (!m_random)
        m_generator.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    m_game.StartUp();
    m_newGame = true;
    m_nameWanted = false; // a new record: the old game's score is no longer offered
    Q_EMIT recordReplaced();
    // A target or the quiet seconds in progress end here, so no stale tick counts a try
    // or starts a level while the difficulty is being chosen.
    EnterPhase();
    Q_EMIT newGameReady();
    return m_highScores.ReadHighScores();
}

void GameController::ChooseDifficulty(Difficulty difficulty)
{
    if (difficulty < Difficulty::Beginner || difficulty > Difficulty::Master)
        return;
    m_game.ChooseDifficulty(difficulty);
    Q_EMIT difficultyChosen(difficulty);
    EnterPhase();
}

void GameController::Play()
{
    // Read before Play, so gameStarted is emitted only for the first successful Play after a new
    // game, a restart or a load; a refused Play leaves m_newGame set.
    const bool fromStart = m_newGame;
    if (!m_game.Play())
        return;
    m_newGame = false;
    if (fromStart)
        Q_EMIT gameStarted();
    EnterPhase();
}

void GameController::Continue()
{
    if (m_game.Continue())
        EnterPhase();
}

void GameController::QuietOver()
{
    if (!m_game.EndQuiet())
        return;
    Q_EMIT quietEnded();
    EnterPhase();
}

void GameController::Repeat()
{
    const int level = m_game.state().level;
    if (!m_game.Repeat())
        return;
    Q_EMIT levelReset(level);
    EnterPhase();
}

void GameController::Restart()
{
    m_game.Restart();
    m_newGame = true;
    m_nameWanted = false;
    Q_EMIT recordReplaced();
    Q_EMIT gameRestarted();
    EnterPhase();
}

void GameController::Stop()
{
    WithdrawTarget();
    m_quietTimer->stop();
    m_lockTimer->stop();
}

void GameController::targetOnScreen(game::Clock::time_point paintedAt)
{
    // Only the first paint reported for a shown target starts the pacer; later repaints are
    // ignored until WithdrawTarget or PlayTimeUp clears m_targetRunning.
    if (m_game.phase() != Phase::Playing || m_targetRunning)
        return;
    m_targetRunning = true;
    m_pacer.Start(paintedAt, m_game.TargetTime());
}

GameController::WrittenHistory GameController::History()
{
    // Flushed first, so the history returned holds the reactions still queued for the writer.
    m_historyWriter.Flush();
    return {m_historyWriter.history(), m_recorder.currentGame(), m_historyWriter.problem()};
}

void GameController::hit(int cell, game::Clock::time_point at)
{
    // Only a block the player can see counts.
    if (!m_targetRunning || cell < 1 || cell > CellCount)
        return;
    if (m_game.Hit(cell))
        Q_EMIT blockHit(cell, at);
}

void GameController::pauseInput(PauseInput input, game::Clock::time_point at)
{
    // Suspending withdraws the running target and stops both timers; resuming
    // starts the quiet seconds, as Continue does.
    if (m_focusClick.Counts(input, at) && m_game.ApplyPauseInput(input) != PauseStep::None)
        EnterPhase();
}

void GameController::PlayTimeUp()
{
    // A due from a target already withdrawn is dropped here.
    if (!m_targetRunning)
        return;
    m_targetRunning = false;
    m_targetShown = false;

    // The cells are read before Expire is called, so they are those of the target that just ran
    // out.
    QList<int> unhit;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (m_game.Shown(cell))
            unhit.append(cell);
    const Expiry expiry = m_game.Expire();
    Q_EMIT targetEnded(unhit);

    const auto clearedTarget = [&] {
        // The target's number within its level: if the level's first marker is 10 and
        // expiry.marker is 12, the third target was cleared.
        Q_EMIT targetCleared(expiry.level, expiry.marker - MarkerIndex(expiry.level, 1) + 1);
    };
    switch (expiry.kind) {
    case Expiry::Kind::None:
        return;
    case Expiry::Kind::Failed:
        Q_EMIT levelLost(expiry.level, expiry.tries);
        EnterPhase();
        return;
    case Expiry::Kind::NextTarget:
        clearedTarget();
        // The phase stays Playing, so EnterPhase is skipped; the next target waits for its own
        // paint before the pacer runs.
        ShowTarget();
        return;
    case Expiry::Kind::LevelDone:
        clearedTarget();
        Q_EMIT levelDone(expiry.level, expiry.tries, expiry.score);
        EnterPhase();
        return;
    case Expiry::Kind::Won:
        clearedTarget();
        Q_EMIT levelDone(expiry.level, expiry.tries, expiry.score);
        EnterPhase();
        // gameWon comes after the phase change; the score is then offered, and a name may be asked
        // for before it is taken.
        Q_EMIT gameWon(m_game.state().finalScore);
        OfferFinalScore();
        return;
    }
}

void GameController::OfferFinalScore(const std::optional<QString> &typed)
{
    const GameState &s = m_game.state();
    // On the first call typed is empty; when a name is wanted the offer stops here and EnterName
    // calls again with the name. FinalScoreTaken is reached only once the entry is settled.
    const ScoreEntry entry = m_highScores.AddHighScore(s.difficulty, s.finalScore, typed);
    m_nameWanted = entry.nameWanted;
    if (entry.nameWanted) {
        Q_EMIT nameWanted(s.difficulty);
        return;
    }
    Q_EMIT finalScoreOffered(s.difficulty, entry.result);
    m_game.FinalScoreTaken();
}

void GameController::EnterName(const QString &typed)
{
    // A name typed when none is wanted, or after a new game, restart or load has cleared
    // m_nameWanted, is ignored.
    if (m_nameWanted)
        OfferFinalScore(typed);
}

std::optional<FileProblem> GameController::SaveProblem() const
{
    return SavedGames::SaveCommandProblem(m_game.state().level);
}

FileResult GameController::LoadProblem()
{
    return m_savedGames.LoadCommandProblem();
}

FileResult GameController::SaveGame(const QString &name)
{
    // The game as it stands when the player saves, whatever is played while the save waits.
    const GameState state = m_game.state();
    // The state is copied before the call, so a save that waits for the lock writes the game as it
    // stood now.
    return ChangeFolder([this, name, state] { return m_savedGames.SaveGame(name, state.difficulty, state); },
                        [this](const FileResult &result) { Q_EMIT gameSaved(result); });
}

FileResult GameController::PrepareFolder(const ProgramFolders &folders)
{
    return ChangeFolder([folders] { return PrepareDataFolder(folders); },
                        [this](const FileResult &result) {
                            // The first run's tables may have come while the window was up.
                            if (result.ok)
                                m_highScores.ReadHighScores();
                            Q_EMIT folderPrepared(result);
                        });
}

FileResult GameController::ChangeFolder(FolderChange change, ChangeDone done)
{
    // A change asked while others wait comes after them.
    QString path;
    // A change is tried at once only when nothing waits. A result that is not busy is returned
    // directly and done is never called for it; a queued change returns LockWaiting and hears its
    // outcome only through done. A change queued behind others has no path until it meets the lock
    // itself.
    if (m_folderChanges.empty()) {
        const FileResult result = TryChange(change);
        if (!DataFiles::LockBusy(result))
            return result;
        path = result.path;
        m_lockTimer->start(LockRetryMs);
    }
    m_folderChanges.push_back({std::move(change), std::move(done), path});
    return FileResult::Failed(FileProblem::LockWaiting, path);
}

void GameController::LockTick()
{
    // Changes run in order until one meets the lock again. folderWaitBegan is emitted once per
    // wait, on the first retry that is still busy, so the first busy try in ChangeFolder stays
    // unsaid.
    while (!m_folderChanges.empty()) {
        WaitingChange &first = m_folderChanges.front();
        const FileResult result = TryChange(first.change);
        if (DataFiles::LockBusy(result)) {
            first.path = result.path;
            if (!std::exchange(m_folderWaitSaid, true))
                Q_EMIT folderWaitBegan(result);
            m_lockTimer->start(LockRetryMs);
            return;
        }
        // Moved out before the erase, since erasing invalidates first; done runs last, after the
        // queue and the wait signal are settled, so a change it asks for sees the queue as it now
        // is.
        const ChangeDone done = std::move(first.done);
        m_folderChanges.erase(m_folderChanges.begin());
        if (m_folderChanges.empty()) {
            m_lockTimer->stop();
            if (std::exchange(m_folderWaitSaid, false))
                Q_EMIT folderWaitEnded();
        }
        done(result);
    }
}

void GameController::StopWaiting()
{
    m_lockTimer->stop();
    const std::vector<WaitingChange> stopped = std::exchange(m_folderChanges, {});
    if (std::exchange(m_folderWaitSaid, false))
        Q_EMIT folderWaitEnded();
    // Only the first change has met the lock; those queued behind it name its file.
    const QString busyPath = stopped.empty() ? QString() : stopped.front().path;
    // Every waiting change hears LockWaitStopped through its done; none of them is tried again.
    for (const WaitingChange &change : stopped)
        change.done(FileResult::Failed(FileProblem::LockWaitStopped, change.path.isEmpty() ? busyPath : change.path));
}

bool GameController::LoadGame(const SavedGame &saved)
{
    const auto difficulty = static_cast<int>(saved.difficulty);
    // Levels must lie from 1 to LevelCount - 1, and each saved level needs at least one try and a
    // score that is not negative; anything else is refused before the game is touched.
    if (difficulty < 1 || difficulty > DifficultyCount || saved.levels < 1 || saved.levels >= LevelCount)
        return false;
    for (int level = 1; level <= saved.levels; ++level)
        if (saved.tries[level] < 1 || saved.levelScore[level] < 0)
            return false;

    m_game.Load(saved.difficulty, saved.levels, saved.tries, saved.levelScore);
    m_newGame = true;
    m_nameWanted = false;
    Q_EMIT recordReplaced();
    Q_EMIT gameLoaded();
    EnterPhase();
    return true;
}

GameController::Loaded GameController::LoadSavedGame(const QString &name)
{
    const LoadResult read = m_savedGames.LoadGame(name);
    if (!read.game)
        return {false, read.result};
    // The file's result is returned even when the game read from it is refused; the first member
    // then says false.
    return {LoadGame(*read.game), read.result};
}

FileResult GameController::ReadSavedGames()
{
    return m_savedGames.ReadTable();
}

FileResult GameController::DeleteSavedGame(const QString &name)
{
    return m_savedGames.DeleteGame(name);
}

FileResult GameController::ReadHighScores()
{
    return m_highScores.ReadHighScores();
}

FileResult GameController::ResetHighScores(ResetScope scope)
{
    return m_highScores.ResetTables(scope);
}

} // namespace zuppix
