// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "game/Phase.h"

#include <QList>
#include <QtGlobal>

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

// Where a target's onset, the instant its time and every reaction to it
// count from, was taken.
enum class OnsetSource : quint8 {
    Paint,        // the synchronous paint's return: the display shows it up to a frame later
    Presentation, // the display system's report that the frame showing it was presented
};

// The instant a target went on the screen.
struct Onset {
    Clock::time_point at;
    OnsetSource source = OnsetSource::Paint;
    double refreshHz = 0; // the display's refresh rate; 0 when it is not known

    bool operator==(const Onset &) const = default;
};

} // namespace zuppix::game
