// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/HighScores.h"

namespace zuppix::ui {

// What High Scores keeps between its openings while the program runs.
struct Session {
    Difficulty ViewLevel = Difficulty::None;       // the table High Scores shows; None: none yet
    ResetScope ClearWhich = ResetScope::AllTables; // the tables High Scores' reset clears
};

} // namespace zuppix::ui
