// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/EventClock.h"

#include <QTest>

using namespace std::chrono_literals;

namespace zuppix::ui {

namespace {
game::Clock::time_point At(std::chrono::microseconds us)
{
    return game::Clock::time_point(us);
}
constexpr qint64 WrapMs = qint64(1) << 32;
} // namespace

class TestEventClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Catches a mapping that takes the arrival instead of the event's own
    // time, or that trusts a slow first delivery for good.
    void eventTimeIsPlacedOnTheGameClock()
    {
        EventClock clock;
        // Event clock = game clock - 5000 s; the first event arrives 3 ms late.
        QCOMPARE(clock.Map(1'000'000, At(5'001'003'000us)), At(5'001'003'000us));
        // A faster delivery teaches the true offset (give or take the shortest delivery).
        QCOMPARE(clock.Map(1'000'100, At(5'001'100'200us)), At(5'001'100'200us));
        // Later events keep their own times, however late they are handled.
        QCOMPARE(clock.Map(1'000'500, At(5'001'540'000us)), At(5'001'500'200us));
    }

    // No stamp, or stamps that started again: the arrival counts, never a
    // time far in the past.
    void missingOrRestartedStampsFallBackToArrival()
    {
        EventClock clock;
        QCOMPARE(clock.Map(0, At(7'000'000us)), At(7'000'000us));
        QCOMPARE(clock.Map(4'294'967'000, At(8'000'000us)), At(8'000'000us));
        // The 32-bit X time wrapped: 2 ms on the event clock, a whole wrap back in the mapping.
        QCOMPARE(clock.Map(2, At(8'003'000us)), At(8'003'000us));
        // ...and the new offset holds for the next.
        QCOMPARE(clock.Map(12, At(8'014'000us)), At(8'013'000us));
    }

    // The first press of a run is placed as truly as the later ones: the
    // events before it (the Play click, the pointer's moves) taught the
    // offset, so a press the loop handles late still counts when it was made.
    void eventsBeforeTheFirstPressTeachTheOffset()
    {
        EventClock clock;
        clock.Learn(0, At(4'000'000'000us)); // no stamp: nothing learnt
        clock.Learn(1'000'000, At(5'001'000'900us));
        clock.Learn(1'000'200, At(5'001'200'400us));
        // The first press arrives 29 ms after it was made.
        QCOMPARE(clock.Map(1'000'800, At(5'001'829'000us)), At(5'001'800'400us));
    }

    // Where the platform stamps input with the monotonic clock in 32-bit
    // milliseconds, the first press is read from its stamp, across the
    // stamps' wrap too. Stamps that cannot be of this clock (late by more
    // than any delivery, or later than their arrival) leave it to learning.
    void knownClockIsReadDirectly_data()
    {
        QTest::addColumn<qint64>("stampMs");
        QTest::addColumn<qint64>("arrivalUs");
        QTest::addColumn<qint64>("mappedUs");
        QTest::addColumn<bool>("known");
        QTest::newRow("a late press") << qint64(1'000'800) << qint64(1'000'829'000) << qint64(1'000'800'000) << true;
        QTest::newRow("made before the wrap, handled after")
            << WrapMs - 5 << (WrapMs + 3) * 1000 << (WrapMs - 5) * 1000 << true;
        QTest::newRow("after two wraps") << qint64(90) << (2 * WrapMs + 100) * 1000 << (2 * WrapMs + 90) * 1000 << true;
        QTest::newRow("the stamp's millisecond cut") << qint64(7'000) << qint64(7'000'999) << qint64(7'000'000) << true;
        QTest::newRow("another machine's clock")
            << qint64(5'000'000) << qint64(9'000'000'000) << qint64(9'000'000'000) << false;
        QTest::newRow("stamped after its arrival") << qint64(7'050) << qint64(7'000'000) << qint64(7'000'000) << false;
    }
    void knownClockIsReadDirectly()
    {
        QFETCH(qint64, stampMs);
        QFETCH(qint64, arrivalUs);
        QFETCH(qint64, mappedUs);
        QFETCH(bool, known);
        EventClock clock(EventClock::Stamps::MonotonicMs);
        QCOMPARE(clock.Map(quint64(stampMs), At(std::chrono::microseconds(arrivalUs))),
                 At(std::chrono::microseconds(mappedUs)));
        QCOMPARE(clock.stamps(), known ? EventClock::Stamps::MonotonicMs : EventClock::Stamps::Unknown);
        if (!known) {
            // Learnt from the events from then on: the next press keeps its own time.
            QCOMPARE(clock.Map(quint64(stampMs + 100), At(std::chrono::microseconds(arrivalUs + 140'000))),
                     At(std::chrono::microseconds(arrivalUs + 100'000)));
        }
    }

    void platformsWithAKnownClock_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("monotonic");
#ifdef Q_OS_LINUX
        QTest::newRow("X11") << "xcb" << true;
        QTest::newRow("Wayland") << "wayland" << true;
        QTest::newRow("Wayland, EGL") << "wayland-egl" << true;
#else
        QTest::newRow("X11 elsewhere") << "xcb" << false;
#endif
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("Windows") << "windows" << false;
    }
    void platformsWithAKnownClock()
    {
        QFETCH(QString, platform);
        QFETCH(bool, monotonic);
        QCOMPARE(EventClock::PlatformStamps(platform),
                 monotonic ? EventClock::Stamps::MonotonicMs : EventClock::Stamps::Unknown);
    }
};

} // namespace zuppix::ui

QTEST_GUILESS_MAIN(zuppix::ui::TestEventClock)
#include "test_eventclock.moc"
