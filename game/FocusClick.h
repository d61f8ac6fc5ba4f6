// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"
#include "game/Phase.h"

#include <chrono>
#include <optional>

namespace zuppix {

// Tells the click that brought the window back to the front from a click
// meant for the game. Desktops hand the window its activation and then the
// very mouse-down that caused it; a player who clicks on purpose does so
// later than that.
class FocusClick
{
public:
    using Clock = game::Clock;
    // Longer than the desktop takes between the two, shorter than a person
    // takes to see the window back and click again.
    static constexpr std::chrono::milliseconds Window {400};

    // False for a board click that came with the window's return: it must
    // be neither a hit nor a resume.
    bool Counts(PauseInput input, Clock::time_point at)
    {
        if (input == PauseInput::FocusBack)
            m_back = at;
        else if (input == PauseInput::FocusLost)
            m_back.reset();
        else if (input == PauseInput::BoardClick && m_back && at - *m_back < Window)
            return false;
        return true;
    }

private:
    std::optional<Clock::time_point> m_back;
};

} // namespace zuppix
