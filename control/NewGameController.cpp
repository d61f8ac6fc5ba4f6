// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/NewGameController.h"

#include "control/DeadlineTimer.h"
#include "control/GameController.h"

namespace zuppix {

std::unique_ptr<GameController> NewGameController(const QString &dataFolder, QObject *parent)
{
    // A target stays up for its full time, to the kernel's wake-up; the tries
    // at a lock another copy holds need no such precision.
    return std::make_unique<GameController>(
        dataFolder, std::make_unique<DeadlineTimer>(), std::make_unique<DeadlineTimer>(),
        std::make_unique<DeadlineTimer>(DeadlineTimer::Clock::EventLoop), RandomSource {}, parent);
}

} // namespace zuppix
