// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"

#include <array>

namespace zuppix {

// The program-wide game record. Arrays are indexed by level (1..15) and board
// cell (1..25) as the rules count them; index 0 is unused.
struct GameState {
    Difficulty difficulty = Difficulty::None;
    qint16 level = 1;
    qint16 restartLevel = 1;
    qint16 targetNo = 1;
    std::array<qint16, LevelCount + 1> tries {};
    std::array<qint16, LevelCount + 1> levelScore {};
    qint16 finalScore = 0;
    std::array<bool, CellCount + 1> occupied {};
    std::array<qint16, LevelCount + 1> targetTime {};
};

} // namespace zuppix
