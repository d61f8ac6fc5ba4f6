// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"

#include <QtGlobal>

namespace zuppix::ui {

// Places an input event's own time (QInputEvent::timestamp(), milliseconds
// on the window system's clock, whose start each platform chooses) on the
// game's clock. The offset between the two clocks is learnt from the events
// themselves: an event is never handled before it happened, so the smallest
// gap seen between its stamp and its arrival is the offset plus the shortest
// delivery. An event that would land more than a second before its arrival
// means the stamps started again (an X server's 32-bit wrap, a new seat):
// the offset is learnt afresh and that event counts at its arrival.
class EventClock
{
public:
    // eventMs 0 means the platform gave no time: the arrival counts.
    game::Clock::time_point Map(quint64 eventMs, game::Clock::time_point arrival);

private:
    bool m_known = false;
    qint64 m_offsetUs = 0; // game clock minus event clock, in microseconds
};

} // namespace zuppix::ui
