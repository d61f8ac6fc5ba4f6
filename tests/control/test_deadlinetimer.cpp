// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/DeadlineTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

namespace zuppix {

// Each case runs on the kernel timer and on the QTimer that stands in for it,
// with intervals of a few milliseconds.
class TestDeadlineTimer : public QObject
{
    Q_OBJECT

    using Clock = DeadlineTimer::Clock;

    static void AddClocks()
    {
        QTest::addColumn<Clock>("clock");
        QTest::newRow("kernel") << Clock::Kernel;
        QTest::newRow("event loop") << Clock::EventLoop;
    }

private slots:
    void kernelClockIsUsedWhereTheSystemHasOne()
    {
#ifdef Q_OS_LINUX
        QVERIFY(DeadlineTimer().usesKernelClock());
#endif
        QVERIFY(!DeadlineTimer(Clock::EventLoop).usesKernelClock());
    }

    // The window's tests and the game read the interval back as it was set.
    void intervalReadsBackAsSetAndTheTimerIsPrecise()
    {
        DeadlineTimer timer;
        QCOMPARE(timer.interval(), 0);
        QVERIFY(!timer.isActive());
        timer.setInterval(800);
        QCOMPARE(timer.interval(), 800);
        QVERIFY(!timer.isActive());
        const auto before = std::chrono::steady_clock::now();
        timer.start(3000);
        QCOMPARE(timer.interval(), 3000);
        QVERIFY(timer.isActive());
        // The deadline is the interval from the start, on the steady clock.
        QVERIFY(timer.deadline() >= before + std::chrono::milliseconds(3000));
        QVERIFY(timer.deadline() <= std::chrono::steady_clock::now() + std::chrono::milliseconds(3000));
        QCOMPARE(timer.timerType(), Qt::PreciseTimer);
        timer.stop();
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.interval(), 3000);
    }

    void singleShotFiresOnceAndNeverEarly_data()
    {
        AddClocks();
    }
    void singleShotFiresOnceAndNeverEarly()
    {
        QFETCH(Clock, clock);
        DeadlineTimer timer(clock);
        timer.setSingleShot(true);
        QSignalSpy spy(&timer, &DeadlineTimer::timeout);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.start(15);
        QVERIFY(spy.wait(5000));
        QVERIFY2(elapsed.nsecsElapsed() >= 15'000'000, qPrintable(QString::number(elapsed.nsecsElapsed())));
        QVERIFY(!timer.isActive());
        QTest::qWait(40);
        QCOMPARE(spy.count(), 1);
    }

    // A repeating timer counts its ticks from its first deadline: ten ticks of
    // 5 ms take at least 50 ms, and it keeps going until stopped.
    void repeatingTimerKeepsFiringUntilStopped_data()
    {
        AddClocks();
    }
    void repeatingTimerKeepsFiringUntilStopped()
    {
        QFETCH(Clock, clock);
        DeadlineTimer timer(clock);
        QSignalSpy spy(&timer, &DeadlineTimer::timeout);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.start(5);
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 10, 5000);
        QVERIFY(elapsed.nsecsElapsed() >= 50'000'000);
        QVERIFY(timer.isActive());
        timer.stop();
        const int ticks = spy.count();
        QTest::qWait(20);
        QCOMPARE(spy.count(), ticks);
    }

    // A tick handler that stops its own timer gets no further tick.
    void stopInsideTheTickEndsIt_data()
    {
        AddClocks();
    }
    void stopInsideTheTickEndsIt()
    {
        QFETCH(Clock, clock);
        DeadlineTimer timer(clock);
        int ticks = 0;
        connect(&timer, &DeadlineTimer::timeout, &timer, [&] {
            ++ticks;
            timer.stop();
        });
        timer.start(2);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 5000);
        QTest::qWait(20);
        QCOMPARE(ticks, 1);
        QVERIFY(!timer.isActive());
    }

    // The deadline passes while the loop is busy; the timer is then stopped or
    // restarted before the loop sees the expiry. That stale expiry must not
    // tick: a target cleared by New Game would otherwise count a try.
    void expiryThatPassedUnseenIsDroppedByStopAndRestart_data()
    {
        AddClocks();
    }
    void expiryThatPassedUnseenIsDroppedByStopAndRestart()
    {
        QFETCH(Clock, clock);
        DeadlineTimer timer(clock);
        timer.setSingleShot(true);
        QSignalSpy spy(&timer, &DeadlineTimer::timeout);

        timer.start(1);
        QThread::msleep(5);
        timer.stop();
        QTest::qWait(15);
        QCOMPARE(spy.count(), 0);

        timer.start(1);
        QThread::msleep(5);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.start(30); // the new deadline counts from now
        QVERIFY(spy.wait(5000));
        QVERIFY2(elapsed.nsecsElapsed() >= 30'000'000, qPrintable(QString::number(elapsed.nsecsElapsed())));
        QCOMPARE(spy.count(), 1);
    }

    // start() on a running timer begins the interval again, as QTimer does.
    // The loop does not run before the restart, so however long the pause
    // lasts the first deadline cannot tick first: kept, it would tick within
    // 10 ms of the restart, or at once had the pause outlasted it.
    void restartMovesTheDeadline_data()
    {
        AddClocks();
    }
    void restartMovesTheDeadline()
    {
        QFETCH(Clock, clock);
        DeadlineTimer timer(clock);
        timer.setSingleShot(true);
        QSignalSpy spy(&timer, &DeadlineTimer::timeout);
        timer.start(20);
        QThread::msleep(10);
        QElapsedTimer elapsed;
        elapsed.start();
        timer.start();
        QVERIFY(spy.wait(5000));
        QVERIFY2(elapsed.nsecsElapsed() >= 20'000'000, qPrintable(QString::number(elapsed.nsecsElapsed())));
        QCOMPARE(spy.count(), 1);
    }
};

} // namespace zuppix

QTEST_GUILESS_MAIN(zuppix::TestDeadlineTimer)
#include "test_deadlinetimer.moc"
