// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace zuppix::ui {

// Places an input event's own time (QInputEvent::timestamp(), milliseconds
// on the window system's clock) on the game's clock.
//
// Where the platform's clock is known it is read directly: X servers and
// Wayland compositors on Linux stamp input with the monotonic clock the game
// clock reads, in milliseconds cut to 32 bits. A stamp that cannot be of that
// clock (an X server on another machine) leaves it to learning for the rest
// of the run.
//
// Elsewhere the offset between the two clocks is learnt from the events
// themselves, every input event the program receives and not only presses,
// so that it is known before the first target: an event is never handled
// before it happened, so the smallest gap seen between its stamp and its
// arrival is the offset plus the shortest delivery. An event that would land
// more than a second before its arrival means the stamps started again (an X
// server's 32-bit wrap, a new seat): the offset is learnt afresh and that
// event counts at its arrival.
class EventClock
{
public:
    enum class Stamps {
        Unknown,     // learnt from the events
        MonotonicMs, // the monotonic clock's milliseconds, 32 bits
    };

    explicit EventClock(Stamps stamps = Stamps::Unknown);

    // The stamps of the platform plugin named so ("xcb", "wayland", ...).
    static Stamps PlatformStamps(const QString &platformName);
    Stamps stamps() const { return m_stamps; }

    // Any input event: the relation of the clocks is learnt from it.
    // eventMs 0 means the platform gave no time, and teaches nothing.
    void Learn(quint64 eventMs, game::Clock::time_point arrival);
    // A press: its own time on the game's clock. eventMs 0: the arrival counts.
    game::Clock::time_point Map(quint64 eventMs, game::Clock::time_point arrival);

private:
    // Learns from one event; false when it is to count at its arrival.
    bool Observe(quint64 eventMs, qint64 arrivalUs);

    Stamps m_stamps;
    bool m_known = false;
    qint64 m_offsetUs = 0; // game clock minus event clock, in microseconds
};

// Feeds an EventClock every input event the application receives, in any of
// its windows: the Play click, pointer motion, keys.
class EventClockFeed : public QObject
{
public:
    // Watches the application while it lives; the clock learns its platform's stamps.
    EventClockFeed(EventClock &clock, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EventClock &m_clock;
};

} // namespace zuppix::ui
