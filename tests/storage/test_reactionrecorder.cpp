// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionRecorder.h"

#include <QTest>

#include <cmath>

using namespace zuppix;
using namespace std::chrono_literals;

namespace {

const game::Clock::time_point T0 = game::Clock::now();

struct Recorded {
    QList<QList<ReactionRecord>> batches;
    ReactionRecorder recorder {[this](QList<ReactionRecord> records) { batches.append(records); }};
    Recorded()
    {
        recorder.setWallClock([] { return std::chrono::system_clock::time_point(1797186935s); });
    }
};

game::TargetInfo Target(int level, int target, int tryNumber, QList<int> cells)
{
    return {Difficulty::Intermediate, level, target, tryNumber, std::move(cells)};
}

} // namespace

class TestReactionRecorder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Catches a reaction measured from the wrong instant, a miss left out,
    // or the target's details lost on the way to the history.
    void endedTargetHandsOverHitsAndMisses()
    {
        Recorded r;
        r.recorder.gameStarted();
        r.recorder.targetShown(Target(7, 2, 3, {4, 9, 17}));
        r.recorder.targetStarted({T0});
        r.recorder.blockHit(9, T0 + 312ms);
        r.recorder.blockHit(4, T0 + 480700us);
        QVERIFY(r.batches.isEmpty()); // nothing is handed over while the target runs
        r.recorder.targetEnded({17});

        QCOMPARE(r.batches.size(), 1);
        const QList<ReactionRecord> &batch = r.batches[0];
        QCOMPARE(batch.size(), 3);
        QCOMPARE(batch[0].cell, 9);
        QCOMPARE(batch[0].reactionMs, 312);
        QCOMPARE(batch[1].cell, 4);
        QCOMPARE(batch[1].reactionMs, 480);
        QCOMPARE(batch[2].cell, 17);
        QVERIFY(!batch[2].hit());
        for (const ReactionRecord &record : batch) {
            QCOMPARE(record.difficulty, Difficulty::Intermediate);
            QCOMPARE(record.level, 7);
            QCOMPARE(record.target, 2);
            QCOMPARE(record.blocks, 3);
            QCOMPARE(record.tryNumber, 3);
            QCOMPARE(record.game, r.recorder.currentGame());
            QVERIFY(record.utcSeconds <= 1797186935 && record.utcSeconds >= 1797186934);
        }
    }

    // Every block of a target carries the display its onset came from; a
    // rate no display has is recorded as not known.
    void everyBlockNamesItsDisplay_data()
    {
        QTest::addColumn<game::OnsetSource>("source");
        QTest::addColumn<double>("hz");
        QTest::addColumn<quint32>("milliHz");
        QTest::newRow("presented at 59.951 Hz") << game::OnsetSource::Presentation << 59.9514 << 59951u;
        QTest::newRow("presented at 143.9996 Hz") << game::OnsetSource::Presentation << 143.9996 << 144000u;
        QTest::newRow("painted, rate unknown") << game::OnsetSource::Paint << 0.0 << 0u;
        QTest::newRow("negative") << game::OnsetSource::Paint << -60.0 << 0u;
        QTest::newRow("not a number") << game::OnsetSource::Paint << std::nan("") << 0u;
        QTest::newRow("beyond any display") << game::OnsetSource::Presentation << 1e12 << 0u;
    }
    void everyBlockNamesItsDisplay()
    {
        QFETCH(game::OnsetSource, source);
        QFETCH(double, hz);
        QFETCH(quint32, milliHz);
        Recorded r;
        r.recorder.targetShown(Target(2, 1, 1, {4, 9}));
        r.recorder.targetStarted({T0, source, hz});
        r.recorder.blockHit(9, T0 + 300ms);
        r.recorder.targetEnded({4});
        QCOMPARE(r.batches.size(), 1);
        QCOMPARE(r.batches[0].size(), 2);
        for (const ReactionRecord &record : r.batches[0]) {
            QCOMPARE(record.onset, source);
            QCOMPARE(record.refreshMilliHz, milliHz);
        }
    }

    // A withdrawn target counts nothing. A block hit once painted counts, also
    // before the display reported the frame that showed it: never below 0 ms.
    void withdrawnTargetCountsNothing()
    {
        Recorded r;
        r.recorder.targetShown(Target(1, 1, 1, {5}));
        r.recorder.blockHit(5, T0);
        r.recorder.targetStarted({T0 + 5ms});
        r.recorder.targetWithdrawn();
        r.recorder.targetEnded({});
        QVERIFY(r.batches.isEmpty());

        r.recorder.targetShown(Target(1, 1, 1, {5}));
        r.recorder.targetStarted({T0 + 10ms});
        r.recorder.blockHit(5, T0 + 8ms); // stamped a hair before the paint returned
        r.recorder.targetEnded({});
        QCOMPARE(r.batches.size(), 1);
        QCOMPARE(r.batches[0][0].reactionMs, 0);

        r.recorder.targetShown(Target(1, 2, 1, {5, 6}));
        r.recorder.blockHit(6, T0 + 20ms); // before the frame's report arrived
        r.recorder.targetStarted({T0 + 25ms, game::OnsetSource::Presentation, 60});
        r.recorder.targetEnded({5});
        QCOMPARE(r.batches.size(), 2);
        QCOMPARE(r.batches[1].size(), 2);
        QCOMPARE(r.batches[1][0].cell, 6);
        QCOMPARE(r.batches[1][0].reactionMs, 0);
        QVERIFY(!r.batches[1][1].hit());
    }

    // Each new game gets an id of its own; a target before any game start still has one.
    void everyGameHasItsOwnId()
    {
        Recorded r;
        r.recorder.targetShown(Target(1, 1, 1, {5}));
        const quint32 first = r.recorder.currentGame();
        QVERIFY(first != 0);
        r.recorder.gameStarted();
        QVERIFY(r.recorder.currentGame() != first);
    }
};

QTEST_GUILESS_MAIN(TestReactionRecorder)
#include "test_reactionrecorder.moc"
