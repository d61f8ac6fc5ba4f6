// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/presentation/PaintedClock.h"

#include <memory>

class QWidget;

namespace zuppix::ui {

// The display system's clock of presented frames for a top-level window, as
// this platform gives it: X11's Present extension, Wayland's
// wp_presentation, and on Windows the refresh rate alone. Null where the
// platform tells nothing.
std::unique_ptr<PaintedClock> PresentationClockFor(QWidget *window);

} // namespace zuppix::ui
