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
    Quiet,     // the three quiet seconds before a level's first target, or before the target a resume brings back
    Won,       // level 15 is complete: only Restart
    Suspended, // the player's pause: the target taken back, nothing runs until the player resumes
};

// What reaches the game while it might be pausing or paused.
enum class PauseInput {
    FocusLost,  // the main window stopped being the active one, or one of its menus opened
    FocusBack,  // it is the active one again
    PauseKey,   // P
    SpaceKey,   // Space
    BoardClick, // a mouse-down on the board where no block is
};

// What a pause input does in a phase.
enum class PauseStep { None, Suspend, Resume };

// Only something that runs is paused (a target, or the quiet seconds before
// one); only the player resumes, never the window coming back by itself.
constexpr PauseStep PauseStepFor(Phase phase, PauseInput input)
{
    const bool running = phase == Phase::Playing || phase == Phase::Quiet;
    switch (input) {
    case PauseInput::FocusLost:
        return running ? PauseStep::Suspend : PauseStep::None;
    case PauseInput::PauseKey:
        if (running)
            return PauseStep::Suspend;
        return phase == Phase::Suspended ? PauseStep::Resume : PauseStep::None;
    case PauseInput::SpaceKey:
    case PauseInput::BoardClick:
        return phase == Phase::Suspended ? PauseStep::Resume : PauseStep::None;
    case PauseInput::FocusBack:
        return PauseStep::None;
    }
    return PauseStep::None;
}

} // namespace zuppix
