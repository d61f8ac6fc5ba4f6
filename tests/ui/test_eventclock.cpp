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
};

} // namespace zuppix::ui

QTEST_GUILESS_MAIN(zuppix::ui::TestEventClock)
#include "test_eventclock.moc"
