// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameState.h"

#include <array>

namespace zuppix {

// The completed levels of a game, as a game file holds them; Game::Load puts
// them on the record.
struct SavedGame {
    Difficulty difficulty = Difficulty::None;
    qint16 levels = 0; // completed levels; the game goes on at levels + 1
    // Indexed by level 1..15 like GameState; levels after `levels` hold 0.
    std::array<qint16, LevelCount + 1> tries {};
    std::array<qint16, LevelCount + 1> levelScore {};

    bool operator==(const SavedGame &) const = default;
};

} // namespace zuppix
