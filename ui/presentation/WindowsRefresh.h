// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/presentation/PaintedClock.h"

namespace zuppix::ui {

// Windows: no report of a frame's presentation is asked for, so onsets are
// the paint's return; the refresh rate the display states is still recorded.
// The compositor's (DWM) timing is read where composition runs; Wine has none
// and states 60 Hz of a clock that ticks nowhere, so a display that does not
// compose says only what its mode says.
class WindowsRefresh : public PaintedClock
{
public:
    bool reports() const override { return false; }
    void watchFrame(quint64) override { }
    double statedRefreshHz() const override;
};

} // namespace zuppix::ui
