// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/EventClock.h"

namespace zuppix::ui {

namespace {
constexpr qint64 LongestDeliveryUs = 1'000'000;
}

game::Clock::time_point EventClock::Map(quint64 eventMs, game::Clock::time_point arrival)
{
    if (eventMs == 0)
        return arrival;
    const qint64 arrivalUs = std::chrono::duration_cast<std::chrono::microseconds>(arrival.time_since_epoch()).count();
    const qint64 gapUs = arrivalUs - qint64(eventMs) * 1000;
    if (!m_known || gapUs < m_offsetUs) {
        m_offsetUs = gapUs;
        m_known = true;
    } else if (gapUs - m_offsetUs > LongestDeliveryUs) {
        m_offsetUs = gapUs;
        return arrival;
    }
    return game::Clock::time_point(std::chrono::microseconds(qint64(eventMs) * 1000 + m_offsetUs));
}

} // namespace zuppix::ui
