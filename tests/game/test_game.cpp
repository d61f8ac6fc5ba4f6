#include "game/Game.h"

#include <QTest>

#include <random>
#include <set>

using namespace zuppix;

namespace {

// Plays every remaining target of the current level without a miss.
Expiry ClearLevel(Game &game)
{
    Expiry expiry;
    do {
        for (int cell = 1; cell <= CellCount; ++cell)
            game.Hit(cell);
        expiry = game.Expire();
    } while (expiry.kind == Expiry::Kind::NextTarget);
    return expiry;
}

RandomSource Seeded(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

class TestGame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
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

    // Wrong group boundaries or a swapped colour column would show here.
    void levelTablesAndPalette()
    {
        const int blocks[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5};
        for (int level = 1; level <= LevelCount; ++level) {
            QCOMPARE(TargetsPerLevel(level), 16 - level);
            QCOMPARE(BlocksPerTarget(level), blocks[level - 1]);
        }
        QCOMPARE(LevelColor(1), Bgr(0xC0E0FF));
        QCOMPARE(LevelColor(15), Bgr(0x00C000));
        QCOMPARE(TargetTimeFor(Difficulty::Master, 3), 800);
        QCOMPARE(TargetTimeFor(Difficulty::Master, 13), 1400);
        QCOMPARE(TargetTimeFor(Difficulty::Beginner, 13), 3000);
        QCOMPARE(TargetTimeFor(Difficulty::Intermediate, 1), 1400);
        const Bgr steps[] = {0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0080FF, 0x0000FF, 0x0000FF, 0x0000FF,
                             0x0000FF, 0xFF00FF, 0xFF00FF, 0xFF00FF, 0xFF0000, 0xFF0000, 0x00C000};
        for (int s = 0; s < 15; ++s)
            QCOMPARE(StepColor(s), steps[s]);
    }

    void targetsUseDistinctCellsAndReachEveryCell()
    {
        Game game(Seeded(7));
        game.ChooseDifficulty(Difficulty::Beginner);
        std::set<int> seen;
        for (int level = 1; level <= LevelCount; ++level) {
            game.state().level = level;
            for (int round = 0; round < 200; ++round) {
                game.ClearGrid();
                const std::vector<int> cells = game.SetGrid();
                QCOMPARE(int(cells.size()), BlocksPerTarget(level));
                QCOMPARE(int(std::set<int>(cells.begin(), cells.end()).size()), BlocksPerTarget(level));
                seen.insert(cells.begin(), cells.end());
            }
        }
        QCOMPARE(int(seen.size()), CellCount);
        QCOMPARE(*seen.begin(), 1);
        QCOMPARE(*seen.rbegin(), 25);
    }

    // A random source that keeps returning taken cells must not break distinctness.
    void drawsAgainOnOccupiedCells()
    {
        const double draws[] = {0.0, 0.0, 0.0, 0.99, 0.99, 0.5};
        int next = 0;
        Game game([&] { return draws[next++ % 6]; });
        game.state().level = 4;
        QCOMPARE(game.SetGrid(), (std::vector<int> {1, 25}));
    }

    void perfectGameScores21000()
    {
        Game game(Seeded(1));
        game.StartUp();
        game.ChooseDifficulty(Difficulty::Master);
        game.Play();
        game.SetGrid();
        Expiry expiry;
        for (int level = 1; level <= LevelCount; ++level) {
            expiry = ClearLevel(game);
            QCOMPARE(expiry.level, level);
            QCOMPARE(expiry.tries, 1);
            QCOMPARE(expiry.score, 175 * level);
            QCOMPARE(expiry.marker, (level - 1) * 15 + TargetsPerLevel(level) - 1);
            if (level < LevelCount) {
                QCOMPARE(expiry.kind, Expiry::Kind::LevelDone);
                game.ClearGrid();
                game.SetGrid();
            }
        }
        QCOMPARE(expiry.kind, Expiry::Kind::Won);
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
        game.SetGrid();
        Expiry expiry = game.Expire();
        QCOMPARE(expiry.kind, Expiry::Kind::Failed);
        QCOMPARE(expiry.tries, 1);
        QVERIFY(game.BoardClear());
        QCOMPARE(game.state().restartLevel, 1);
        game.Play();
        game.SetGrid();
        game.Expire();
        game.Play();
        game.SetGrid();
        expiry = ClearLevel(game);
        QCOMPARE(expiry.kind, Expiry::Kind::LevelDone);
        QCOMPARE(expiry.tries, 3);
        QCOMPARE(expiry.score, 100 + 5 * 13);
    }

    void triesStopAt32767()
    {
        Game game(Seeded(5));
        game.state().tries[2] = 32766;
        game.CountTry(2);
        game.CountTry(2);
        QCOMPARE(game.state().tries[2], 32767);
    }

    void restartClearsProgressButKeepsDifficulty()
    {
        Game game(Seeded(9));
        game.ChooseDifficulty(Difficulty::Intermediate);
        game.Play();
        game.SetGrid();
        ClearLevel(game);
        game.Restart();
        QCOMPARE(game.state().level, 1);
        QCOMPARE(game.state().tries[1], 0);
        QCOMPARE(game.state().levelScore[1], 0);
        QCOMPARE(game.state().difficulty, Difficulty::Intermediate);
        QCOMPARE(game.state().targetTime[3], 1200);
    }
};

QTEST_GUILESS_MAIN(TestGame)
#include "test_game.moc"
