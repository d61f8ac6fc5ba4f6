// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/SavedGame.h"

#include <algorithm>

// A saved game of `levels` completed levels at the difficulty, each done at
// the first try.
inline zuppix::SavedGame GameOf(zuppix::Difficulty difficulty, int levels)
{
    zuppix::SavedGame game;
    game.difficulty = difficulty;
    game.levels = static_cast<qint16>(levels);
    for (int level = 1; level <= std::min(levels, zuppix::LevelCount); ++level) {
        game.tries[level] = 1;
        game.levelScore[level] = zuppix::ScoreFor(level, 1);
    }
    return game;
}
