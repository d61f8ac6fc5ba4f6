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

// Colours are 0xBBGGRR, red in the low byte.
using Bgr = quint32;

constexpr int TargetsPerLevel(int level) { return 16 - level; }
// The marker of target 1..15 of level 1..15, counted from 0 along the rows.
constexpr int MarkerIndex(int level, int target) { return (level - 1) * MarkersPerLevel + target - 1; }
constexpr int BlocksPerTarget(int level) { return (level + 2) / 3; }
constexpr int LevelPoints(int level) { return 100 * level; }

constexpr Bgr LevelColor(int level)
{
    constexpr std::array<Bgr, LevelCount> palette = {
        0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0C0FF, 0x8080FF,
        0x0000FF, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xFFC0C0,
        0xFF8080, 0xFF0000, 0xC0FFC0, 0x80FF80, 0x00C000,
    };
    return palette[level - 1];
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

// Colour of position 0..14 of the 15-block staircase: each row takes the
// deepest colour of one group of three levels.
constexpr Bgr StepColor(int step)
{
    if (step >= 0 && step <= 4)
        return LevelColor(3);
    if (step >= 5 && step <= 8)
        return LevelColor(6);
    if (step >= 9 && step <= 11)
        return LevelColor(9);
    if (step >= 12 && step <= 13)
        return LevelColor(12);
    return LevelColor(15);
}

// The board cells (0..24, row by row) that the winner animation lights one per
// tick, entry i in the colour StepColor(i): the staircase in the board's corner.
inline constexpr std::array<int, 15> WinnerCells = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 20};

// Counters are 16-bit; they stop at the top instead of wrapping into nonsense.
constexpr qint16 SaturatingIncrement(qint16 value)
{
    return value < 32767 ? static_cast<qint16>(value + 1) : value;
}

} // namespace zuppix
