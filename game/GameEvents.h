// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "game/Phase.h"

#include <QList>

#include <chrono>

namespace zuppix::game {

using zuppix::Difficulty;
using zuppix::Phase;

// The one clock of play: a target's time and a block's hit are instants on it.
using Clock = std::chrono::steady_clock;

// A target as it is placed on the board.
struct TargetInfo {
    Difficulty difficulty = Difficulty::None; // the difficulty being played
    int level = 0;                            // 1..15
    int target = 0;                           // target number within the level, 1..(16 - level)
    int tryNumber = 0;                        // the try of this level this target belongs to (1 = first)
    QList<int> cells;                         // the target's cells, 1..25
};

} // namespace zuppix::game
