// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/presentation/WindowsRefresh.h"

#include <windows.h>

#include <dwmapi.h>

namespace zuppix::ui {

double WindowsRefresh::statedRefreshHz() const
{
    BOOL composing = FALSE;
    if (SUCCEEDED(DwmIsCompositionEnabled(&composing)) && composing) {
        DWM_TIMING_INFO timing {};
        timing.cbSize = sizeof timing;
        // DWM states the rate as a fraction: 60000/1001 gives about 59.94 Hz. A zero in either
        // part counts as no rate and falls through to the display mode.
        if (SUCCEEDED(DwmGetCompositionTimingInfo(nullptr, &timing)) && timing.rateRefresh.uiDenominator != 0
            && timing.rateRefresh.uiNumerator != 0)
            return double(timing.rateRefresh.uiNumerator) / double(timing.rateRefresh.uiDenominator);
    }
    // 0 and 1 stand for "the hardware's default": no rate stated.
    DEVMODEW mode {};
    mode.dmSize = sizeof mode;
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) && mode.dmDisplayFrequency > 1)
        return double(mode.dmDisplayFrequency);
    // 0 means that neither source stated a rate.
    return 0;
}

} // namespace zuppix::ui
