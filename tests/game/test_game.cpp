// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "PauseRows.h"

#include "game/FocusClick.h"
#include "game/Game.h"

#include <QTest>

#include <numeric>
#include <random>
#include <set>

using namespace zuppix;

namespace {

// Hits every cell from 1 to CellCount, so the target's blocks are struck wherever the random
// source put them. Expire then acts as the target's timer tick and reports how the target ended.
Expiry ClearTarget(Game &game)
{
    for (int cell = 1; cell <= CellCount; ++cell)
        game.Hit(cell);
    return game.Expire();
}

// Plays every remaining target of the current level without a miss.
Expiry ClearLevel(Game &game)
{
    Expiry expiry;
    // Plays at least one target. The loop stops at the first expiry that is not NextTarget, such
    // as LevelDone or Won. That expiry is returned so callers can read its level, tries, score and
    // marker.
    do
        expiry = ClearTarget(game);
    while (expiry.kind == Expiry::Kind::NextTarget);
    return expiry;
}

// Collects the occupied cells in ascending order, because the loop runs upward from cell 1.
// Comparisons against literal vectors such as {1, 25} depend on that order.
std::vector<int> Placed(const Game &game)
{
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (game.state().occupied[cell])
            cells.push_back(cell);
    return cells;
}

// A game ready to play the given level, as a load of the levels before it leaves it.
void ReadyAt(Game &game, int level)
{
    // Sized LevelCount + 1 so that each level number is its own index; index 0 stays zero.
    std::array<qint16, LevelCount + 1> tries {};
    std::array<qint16, LevelCount + 1> scores {};
    // Marks each earlier level as cleared at the first try with the score ScoreFor gives it. For
    // level 4 that is tries 1, 1, 1 and scores 175, 350, 525 for levels 1 to 3.
    for (int done = 1; done < level; ++done) {
        tries[done] = 1;
        scores[done] = ScoreFor(done, 1);
    }
    // Load takes the number of completed levels, level - 1. The transitions table shows a load
    // with 3 completed levels leaving the game Ready at level 4.
    game.Load(Difficulty::Master, static_cast<qint16>(level - 1), tries, scores);
}

int TotalTries(const GameState &state)
{
    // Sums all entries, index 0 included, so a row can check the tries without saying which level
    // holds them.
    return std::accumulate(state.tries.begin(), state.tries.end(), 0);
}

// The steps that bring a new game to a phase; Failed is reached at level 2 so
// that RestartLevel has something to remember.
void Reach(Game &game, const QString &phase)
{
    // Each phase is reached by running every step of the phases before it, so a later phase is
    // always entered from a real earlier one.
    game.StartUp();
    if (phase == "Choosing")
        return;
    // Won skips choosing a difficulty: ReadyAt loads 14 first-try levels, and clearing level 15
    // adds its own try. That gives the 15 total tries the Won rows expect.
    if (phase == "Won") {
        ReadyAt(game, LevelCount);
        game.Play();
        ClearLevel(game);
        return;
    }
    game.ChooseDifficulty(Difficulty::Master);
    if (phase == "Ready")
        return;
    game.Play();
    if (phase == "Playing")
        return;
    // Clearing level 1 ends in LevelDone, with the state already at level 2 according to the
    // LevelDone rows.
    ClearLevel(game);
    if (phase == "LevelDone")
        return;
    game.Continue();
    if (phase == "Quiet")
        return;
    game.EndQuiet();
    // After Continue and EndQuiet, target 1 of level 2 is running. Clearing it brings up target 2,
    // which is then paused, so the Suspended rows expect targetNo 2.
    if (phase == "Suspended") { // at level 2, target 2
        ClearTarget(game);
        game.Suspend();
        return;
    }
    // With target 1 of level 2 on the board and nothing hit, this tick is a miss. Total tries
    // reach 2 and restartLevel becomes 2.
    game.Expire(); // Failed
}

// Turns a row's event name into exactly one Game call; an unknown name fails the row.
void Apply(Game &game, const QString &event)
{
    // Three completed levels whose tries sum to 4, which is the total the load rows expect.
    std::array<qint16, LevelCount + 1> tries {0, 2, 1, 1};
    std::array<qint16, LevelCount + 1> scores {0, 190, 340, 525};
    if (event == "choose")
        game.ChooseDifficulty(Difficulty::Beginner);
    else if (event == "play")
        game.Play();
    else if (event == "miss")
        game.Expire();
    else if (event == "clear")
        ClearTarget(game);
    else if (event == "continue")
        game.Continue();
    else if (event == "end of quiet")
        game.EndQuiet();
    else if (event == "repeat")
        game.Repeat();
    else if (event == "restart")
        game.Restart();
    else if (event == "new game")
        game.StartUp();
    else if (event == "load")
        game.Load(Difficulty::Intermediate, 3, tries, scores);
    else if (event == "suspend")
        game.Suspend();
    else if (event == "resume")
        game.Resume();
    else
        QFAIL(qPrintable("unknown event " + event));
}

RandomSource Seeded(unsigned seed)
{
    // The engine sits behind a shared_ptr so every copy of the returned callable draws from one
    // stream. A given seed therefore replays the same targets on every run.
    auto engine = std::make_shared<std::mt19937>(seed);
    // Each call yields a double in [0, 1).
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows fit 100 × level plus a bonus of 5 × level × (16 − tries) for 1 to 15 tries. For
    // example, level 2 at three tries gives 200 + 5·2·13 = 330. At 16 tries or more only 100 ×
    // level remains: level 15 at 32767 tries gives 1500.
    void scoreFollowsTries_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("score");
        QTest::newRow("one try, level 1") << 1 << 1 << 175;
        QTest::newRow("one try, level 15") << 15 << 1 << 2625;
        QTest::newRow("three tries, level 2") << 2 << 3 << 330;
        QTest::newRow("fifteen tries, level 4") << 4 << 15 << 420;
        QTest::newRow("sixteen tries, level 7") << 7 << 16 << 700;
        QTest::newRow("many tries, level 15") << 15 << 32767 << 1500;
    }
    void scoreFollowsTries()
    {
        QFETCH(int, level);
        QFETCH(int, tries);
        QFETCH(int, score);
        QCOMPARE(ScoreFor(level, tries), score);
    }

    // Wrong group boundaries or a swapped column would show here.
    void levelTables()
    {
        // Levels 1–3 place one block per target, and each later group of three places one more, up
        // to 5 at levels 13–15.
        const int blocks[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
        for (int level = 1; level <= LevelCount; ++level) {
            // Level 1 has 15 targets and level 15 has one.
            QCOMPARE(TargetsPerLevel(level), 16 - level);
            QCOMPARE(BlocksPerTarget(level), blocks[level - 1]);
        }
        QCOMPARE(TargetTimeFor(Difficulty::Master, 3), 800);
        QCOMPARE(TargetTimeFor(Difficulty::Master, 13), 1400);
        QCOMPARE(TargetTimeFor(Difficulty::Beginner, 13), 3000);
        QCOMPARE(TargetTimeFor(Difficulty::Intermediate, 1), 1400);
    }

    void targetsUseDistinctCellsAndReachEveryCell()
    {
        Game game(Seeded(7));
        std::set<int> seen;
        for (int level = 1; level <= LevelCount; ++level) {
            ReadyAt(game, level);
            // Each round misses on purpose and repeats, so the level restarts with a fresh draw.
            // 200 draws per level give every cell a chance to appear.
            for (int round = 0; round < 200; ++round) {
                QVERIFY(game.Play());
                const std::vector<int> cells = Placed(game);
                game.Expire();
                game.Repeat();
                QCOMPARE(int(cells.size()), BlocksPerTarget(level));
                QCOMPARE(int(std::set<int>(cells.begin(), cells.end()).size()), BlocksPerTarget(level));
                seen.insert(cells.begin(), cells.end());
            }
        }
        // Together with the smallest and largest values below, this shows the draws reach the
        // whole range of cells from 1 to 25.
        QCOMPARE(int(seen.size()), CellCount);
        QCOMPARE(*seen.begin(), 1);
        QCOMPARE(*seen.rbegin(), 25);
    }

    // A random source that keeps returning taken cells must not break distinctness.
    void drawsAgainOnOccupiedCells()
    {
        // The draws repeat every six calls. After cell 1 is taken, the next two 0.0 draws land on
        // that same taken cell and must be drawn again; a 0.99 draw then places the second block
        // on cell 25.
        const double draws[] = {0.0, 0.0, 0.0, 0.99, 0.99, 0.5};
        int next = 0;
        Game game([&] { return draws[next++ % 6]; });
        ReadyAt(game, 4);
        game.Play();
        QCOMPARE(Placed(game), (std::vector<int> {1, 25}));
    }

    void perfectGameScores21000()
    {
        Game game(Seeded(1));
        game.StartUp();
        game.ChooseDifficulty(Difficulty::Master);
        game.Play();
        Expiry expiry;
        for (int level = 1; level <= LevelCount; ++level) {
            expiry = ClearLevel(game);
            QCOMPARE(expiry.level, level);
            QCOMPARE(expiry.tries, 1);
            // With one try per level the bonus is the full 75 × level. Summed over levels 1 to 15
            // this gives 175 × 120 = 21000.
            QCOMPARE(expiry.score, 175 * level);
            // Markers number targets across the game in blocks of 15 per level: the last target of
            // level 2 is 15 + 13 − 1 = 27.
            QCOMPARE(expiry.marker, (level - 1) * 15 + TargetsPerLevel(level) - 1);
            if (level < LevelCount) {
                QCOMPARE(expiry.kind, Expiry::Kind::LevelDone);
                game.Continue();
                game.EndQuiet();
            }
        }
        QCOMPARE(expiry.kind, Expiry::Kind::Won);
        // A win moves the level one past LevelCount.
        QCOMPARE(game.state().level, 16);
        QCOMPARE(game.state().finalScore, 21000);
    }

    // Clicking everything early changes nothing until the tick; a miss costs a try.
    void failureCountsATryAndRepeatKeepsIt()
    {
        Game game(Seeded(3));
        game.StartUp();
        game.ChooseDifficulty(Difficulty::Beginner);
        game.Play();
        // The first tick with nothing hit fails the target and counts one try at level 1.
        Expiry expiry = game.Expire();
        QCOMPARE(expiry.kind, Expiry::Kind::Failed);
        QCOMPARE(expiry.tries, 1);
        QVERIFY(game.BoardClear());
        QCOMPARE(game.state().restartLevel, 1);
        game.Repeat();
        game.Play();
        game.Expire();
        game.Repeat();
        game.Play();
        expiry = ClearLevel(game);
        QCOMPARE(expiry.kind, Expiry::Kind::LevelDone);
        // Two misses and one clear make three tries. The bonus is therefore 5 × 1 × 13 = 65 on top
        // of 100.
        QCOMPARE(expiry.tries, 3);
        QCOMPARE(expiry.score, 100 + 5 * 13);
    }

    void triesStopAt32767()
    {
        Game game(Seeded(5));
        ReadyAt(game, 2);
        // One more miss than a qint16 can count. The try counter must stop at 32767 instead of
        // wrapping to a negative value.
        for (int miss = 0; miss < 32768; ++miss) {
            game.Play();
            game.Expire();
            game.Repeat();
        }
        QCOMPARE(game.state().tries[2], 32767);
    }

    void restartClearsProgressButKeepsDifficulty()
    {
        Game game(Seeded(9));
        // Runs without StartUp; ChooseDifficulty from the initial phase is enough to play.
        game.ChooseDifficulty(Difficulty::Intermediate);
        game.Play();
        ClearLevel(game);
        game.Restart();
        QCOMPARE(game.state().level, 1);
        QCOMPARE(game.state().tries[1], 0);
        QCOMPARE(game.state().levelScore[1], 0);
        QCOMPARE(game.state().difficulty, Difficulty::Intermediate);
        // Level 3's entry in the time table still holds the Intermediate value after the restart.
        QCOMPARE(game.state().targetTime[3], 1200);
    }

    // Each transition from each phase, including the events a phase must
    // ignore: a wrong phase or a stale level, target or RestartLevel shows here.
    void transitions_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("event");
        QTest::addColumn<Phase>("to");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("targetNo");
        QTest::addColumn<int>("tries");
        QTest::addColumn<int>("restartLevel");
        // Row names combine the start phase and the event, such as "Playing, miss".
        const auto row = [](const char *from, const char *event, Phase to, int level, int targetNo, int tries,
                            int restartLevel) {
            QTest::addRow("%s, %s", from, event) << QString::fromLatin1(from) << QString::fromLatin1(event) << to
                                                 << level << targetNo << tries << restartLevel;
        };
        row("Choosing", "choose", Phase::Ready, 1, 1, 0, 1);
        row("Choosing", "play", Phase::Choosing, 1, 1, 0, 1);
        row("Choosing", "load", Phase::Ready, 4, 1, 4, 4);
        row("Ready", "play", Phase::Playing, 1, 1, 0, 1);
        row("Ready", "miss", Phase::Ready, 1, 1, 0, 1);
        row("Ready", "repeat", Phase::Ready, 1, 1, 0, 1);
        row("Playing", "miss", Phase::Failed, 1, 1, 1, 1);
        row("Playing", "clear", Phase::Playing, 1, 2, 0, 1);
        row("Playing", "continue", Phase::Playing, 1, 1, 0, 1);
        row("Playing", "restart", Phase::Choosing, 1, 1, 0, 1);
        row("Playing", "new game", Phase::Choosing, 1, 1, 0, 1);
        row("Playing", "load", Phase::Ready, 4, 1, 4, 4);
        row("Failed", "repeat", Phase::Ready, 2, 1, 2, 2);
        row("Failed", "play", Phase::Failed, 2, 1, 2, 2);
        row("Failed", "restart", Phase::Choosing, 1, 1, 0, 1);
        row("Failed", "load", Phase::Ready, 4, 1, 4, 4);
        row("LevelDone", "continue", Phase::Quiet, 2, 1, 1, 1);
        row("LevelDone", "miss", Phase::LevelDone, 2, 1, 1, 1);
        row("LevelDone", "end of quiet", Phase::LevelDone, 2, 1, 1, 1);
        row("LevelDone", "restart", Phase::Choosing, 1, 1, 0, 1);
        row("Quiet", "end of quiet", Phase::Playing, 2, 1, 1, 1);
        row("Quiet", "play", Phase::Quiet, 2, 1, 1, 1);
        row("Quiet", "new game", Phase::Choosing, 1, 1, 0, 1);
        row("Quiet", "load", Phase::Ready, 4, 1, 4, 4);
        // The Won rows expect targetNo 2 to remain after the last level.
        row("Won", "play", Phase::Won, 16, 2, 15, 15);
        row("Won", "restart", Phase::Choosing, 1, 1, 0, 1);
        row("Won", "load", Phase::Ready, 4, 2, 4, 4);
        // The player's pause keeps the level, the target number and the tries.
        row("Playing", "suspend", Phase::Suspended, 1, 1, 0, 1);
        row("Quiet", "suspend", Phase::Suspended, 2, 1, 1, 1);
        row("Ready", "suspend", Phase::Ready, 1, 1, 0, 1);
        row("LevelDone", "suspend", Phase::LevelDone, 2, 1, 1, 1);
        row("Failed", "suspend", Phase::Failed, 2, 1, 2, 2);
        row("Won", "suspend", Phase::Won, 16, 2, 15, 15);
        row("Suspended", "resume", Phase::Quiet, 2, 2, 1, 1);
        row("Suspended", "miss", Phase::Suspended, 2, 2, 1, 1);
        row("Suspended", "end of quiet", Phase::Suspended, 2, 2, 1, 1);
        row("Suspended", "play", Phase::Suspended, 2, 2, 1, 1);
        row("Suspended", "continue", Phase::Suspended, 2, 2, 1, 1);
        row("Suspended", "restart", Phase::Choosing, 1, 1, 0, 1);
        // The table expects a new game to leave targetNo at its old value of 2, while restart sets
        // it to 1.
        row("Suspended", "new game", Phase::Choosing, 1, 2, 0, 1);
        row("Suspended", "load", Phase::Ready, 4, 2, 4, 4);
        row("Ready", "resume", Phase::Ready, 1, 1, 0, 1);
        row("Quiet", "resume", Phase::Quiet, 2, 1, 1, 1);
    }
    void transitions()
    {
        QFETCH(QString, from);
        QFETCH(QString, event);
        // Every row starts from a fresh game with the same seed, so rows cannot affect one
        // another.
        Game game(Seeded(11));
        Reach(game, from);
        Apply(game, event);
        const GameState &state = game.state();
        QTEST(game.phase(), "to");
        QTEST(int(state.level), "level");
        QTEST(int(state.targetNo), "targetNo");
        QTEST(TotalTries(state), "tries");
        QTEST(int(state.restartLevel), "restartLevel");
        // Only a running target is on the board.
        QCOMPARE(game.BoardClear(), game.phase() != Phase::Playing);
    }

    // Each phase and each input of the player's pause: only a running target
    // or the quiet seconds before one pause, only the player resumes, and
    // neither ever touches the level, the target number or the tries.
    void pauseInputs_data() { AddPauseRows(); }
    void pauseInputs()
    {
        QFETCH(QString, from);
        QFETCH(PauseInput, input);
        QFETCH(Phase, to);
        Game game(Seeded(5));
        Reach(game, from);
        // Snapshots are taken before the input so the counters can be compared afterwards.
        const GameState before = game.state();
        const Phase phase = game.phase();
        const std::vector<int> placed = Placed(game);
        const PauseStep step = game.ApplyPauseInput(input);
        QCOMPARE(game.phase(), to);
        // The expected step follows from the phase change alone: None when the phase stays the
        // same, Suspend when it becomes Suspended, and Resume for any other change.
        QCOMPARE(step, to == phase ? PauseStep::None : to == Phase::Suspended ? PauseStep::Suspend : PauseStep::Resume);
        QCOMPARE(game.state().level, before.level);
        QCOMPARE(game.state().targetNo, before.targetNo);
        QCOMPARE(game.state().tries, before.tries);
        QCOMPARE(game.state().restartLevel, before.restartLevel);
        // A paused target leaves the board; one that goes on keeps its cells.
        QCOMPARE(game.BoardClear(), to != Phase::Playing);
        // A target that keeps running must keep the exact cells it had before the input.
        if (to == Phase::Playing)
            QCOMPARE(Placed(game), placed);
    }

    // The mouse-down that brought the window back comes with its return; a
    // later one, or one with no return before it, is the player's.
    void focusClickIsNotThePlayers()
    {
        using namespace std::chrono_literals;
        // The times only matter relative to one another, so a default time point is used as the
        // origin.
        const FocusClick::Clock::time_point t0 {};
        FocusClick filter;
        QVERIFY(filter.Counts(PauseInput::BoardClick, t0));
        QVERIFY(filter.Counts(PauseInput::FocusBack, t0 + 1s));
        QVERIFY(!filter.Counts(PauseInput::BoardClick, t0 + 1s + 5ms));
        // Board clicks from the focus return up to just under Window later are dropped. Exactly
        // Window later, a click counts again.
        QVERIFY(!filter.Counts(PauseInput::BoardClick, t0 + 1s + FocusClick::Window - 1ms));
        QVERIFY(filter.Counts(PauseInput::PauseKey, t0 + 1s + 5ms)); // keys are never that click
        QVERIFY(filter.Counts(PauseInput::BoardClick, t0 + 1s + FocusClick::Window));
        QVERIFY(filter.Counts(PauseInput::FocusLost, t0 + 2s));
        // FocusLost clears the pending return, so this click five milliseconds later counts.
        QVERIFY(filter.Counts(PauseInput::BoardClick, t0 + 2s + 5ms)); // lost again: no return to blame
    }

    // A target paused after some of its blocks were hit comes back whole, as
    // the same target number, and counts as if nothing had been hit before.
    void resumedTargetComesBackWhole()
    {
        Game game(Seeded(8));
        // Seed 8 at level 4 gives two-block targets, so one block can be hit while the other is
        // still up.
        ReadyAt(game, 4); // two blocks a target
        game.Play();
        ClearTarget(game); // target 2 is up
        const std::vector<int> first = Placed(game);
        QVERIFY(game.Hit(first.front()));
        QVERIFY(game.Suspend());
        QVERIFY(game.BoardClear());
        // The board is empty while suspended, so a tick in this state reports None and costs no
        // try.
        QCOMPARE(game.Expire().kind, Expiry::Kind::None); // a stale tick counts nothing
        QVERIFY(game.Resume());
        QVERIFY(game.BoardClear()); // the quiet seconds show nothing
        QVERIFY(game.EndQuiet());
        QCOMPARE(game.state().targetNo, qint16(2));
        QCOMPARE(Placed(game).size(), size_t(2));
        for (int cell : Placed(game))
            QVERIFY(game.Shown(cell));
        const Expiry cleared = ClearTarget(game);
        QCOMPARE(cleared.kind, Expiry::Kind::NextTarget);
        // The marker of a resumed target is the same as for an uninterrupted target 2 of level 4.
        QCOMPARE(cleared.marker, MarkerIndex(4, 2));
        // The earlier partial hit before the pause counts as neither a miss nor a try.
        QCOMPARE(game.state().tries[4], qint16(0));
        QCOMPARE(ClearLevel(game).tries, qint16(1)); // still a first-try level
    }
};

// The game tests need no widgets, so only a QCoreApplication is created.
QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
