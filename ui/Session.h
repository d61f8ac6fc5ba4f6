// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/HighScores.h"

namespace zuppix::ui {

// What the main window and its dialogs share while the program runs; the
// flags keep their design names.
struct Session {
    bool LoadMode = false;    // the File Handler loads (or deletes) instead of saving
    bool FileDone = false;    // the File Handler completed a save or a load
    Difficulty ViewLevel = Difficulty::None;       // the table High Scores shows; None: none yet
    ResetScope ClearWhich = ResetScope::AllTables; // the tables High Scores' reset clears
};

} // namespace zuppix::ui
