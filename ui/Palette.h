// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"

#include <QColor>

#include <array>

namespace zuppix::ui {

// Colours are 0xBBGGRR, red in the low byte.
using Bgr = quint32;

inline QColor Color(Bgr bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The colours the windows share, by name.
namespace Colors {
inline constexpr Bgr Black = 0x000000;
inline constexpr Bgr White = 0xFFFFFF;
inline constexpr Bgr Red = 0x0000FF;
inline constexpr Bgr MidRed = 0x0000C0;
inline constexpr Bgr DarkRed = 0x000080;
inline constexpr Bgr Yellow = 0x00FFFF;
inline constexpr Bgr Olive = 0x00C0C0;
inline constexpr Bgr Grey = 0x808080;
inline constexpr Bgr LightGrey = 0xE0E0E0;
inline constexpr Bgr Mauve = 0x8080FF;
} // namespace Colors

// The colour of level 1..15: its targets, markers, tries and score.
constexpr Bgr LevelColor(int level)
{
    // Five levels a row.
    // clang-format off
    constexpr std::array<Bgr, LevelCount> palette = {
        0xC0E0FF, 0x80C0FF, 0x0080FF, 0xC0C0FF, 0x8080FF,
        0x0000FF, 0xFFC0FF, 0xFF80FF, 0xFF00FF, 0xFFC0C0,
        0xFF8080, 0xFF0000, 0xC0FFC0, 0x80FF80, 0x00C000,
    };
    // clang-format on
    return palette[level - 1];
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

} // namespace zuppix::ui
