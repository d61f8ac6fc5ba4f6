// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/PresentationClock.h"

#include <QList>

// A display whose frame reports the test hands over itself.
class FakeDisplay : public zuppix::PresentationClock
{
public:
    bool reports() const override { return true; }
    quint64 lastPaint() const override { return paints; }
    void watchFrame(quint64 msc) override { watched.append(msc); }
    double statedRefreshHz() const override { return statedHz; }

    // A frame counted by the display, showing every paint so far.
    zuppix::PresentedFrame Frame(zuppix::game::Clock::time_point at, quint64 msc, qint64 refreshNs = 0) const
    {
        return {paints, at, msc, true, refreshNs};
    }

    quint64 paints = 0;
    double statedHz = 0;
    QList<quint64> watched;
};
