// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

namespace zuppix {

// Where a game stands. Each phase has one look in the main window (which
// commands are offered) and decides which of the play timers may run.
enum class Phase {
    Choosing,  // no difficulty chosen yet: the options and Load Game are offered
    Ready,     // a difficulty is chosen or a game loaded: Play is offered
    Playing,   // a target is on the board and its time runs
    Failed,    // a target was missed: Repeat or Restart
    LevelDone, // a level is complete: Continue or Restart
    Pause,     // the pause before the next level's first target
    Won,       // level 15 is complete: only Restart
};

} // namespace zuppix
