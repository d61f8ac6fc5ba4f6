// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <array>

namespace zuppix {

inline constexpr int LevelCount = 15;
inline constexpr int CellCount = 25;
inline constexpr int BoardColumns = 5;
inline constexpr int WonLevel = LevelCount + 1;
inline constexpr int DifficultyCount = 3;
// Level 1 has the most targets; each level has a row of this many markers.
inline constexpr int MarkersPerLevel = 15;
// The quiet seconds between a completed level and the next one's first target.
inline constexpr int QuietMs = 3000;

enum class Difficulty : qint16 { None = 0, Beginner = 1, Intermediate = 2, Master = 3 };

constexpr int TargetsPerLevel(int level)
{
    return 16 - level;
}
// The marker of target 1..15 of level 1..15, counted from 0 along the rows.
constexpr int MarkerIndex(int level, int target)
{
    return (level - 1) * MarkersPerLevel + target - 1;
}
constexpr int BlocksPerTarget(int level)
{
    return (level + 2) / 3;
}
constexpr int LevelPoints(int level)
{
    return 100 * level;
}

// Milliseconds a target stays up, by level (1..15) and difficulty (1..3).
constexpr qint16 TargetTimeFor(Difficulty difficulty, int level)
{
    constexpr std::array<std::array<qint16, LevelCount>, 3> times = {{
        {1600, 1500, 1400, 2000, 1900, 1800, 2400, 2300, 2200, 2800, 2700, 2600, 3000, 2800, 2600},
        {1400, 1300, 1200, 1500, 1400, 1300, 1600, 1500, 1400, 1700, 1600, 1500, 1800, 1600, 1400},
        {1000, 900, 800, 1100, 1000, 900, 1200, 1100, 1000, 1300, 1200, 1100, 1400, 1200, 1000},
    }};
    return times[static_cast<int>(difficulty) - 1][level - 1];
}

// Score of a completed level: the points plus a bonus that shrinks with every try.
constexpr qint16 ScoreFor(int level, int tries)
{
    int score = LevelPoints(level);
    if (tries < 16)
        score += 5 * level * (16 - tries);
    return static_cast<qint16>(score);
}

// Counters are 16-bit; they stop at the top instead of wrapping into nonsense.
constexpr qint16 SaturatingIncrement(qint16 value)
{
    return value < 32767 ? static_cast<qint16>(value + 1) : value;
}

} // namespace zuppix
