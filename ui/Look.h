// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zuppix::ui {

// Layouts are given in twips; this is the one place they become logical pixels
// (15 twips each). Qt scales logical pixels for high-DPI screens.
constexpr int Twips(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}
inline QPoint Twips(int x, int y)
{
    return {Twips(x), Twips(y)};
}
inline QSize TwipsSize(int width, int height)
{
    return {Twips(width), Twips(height)};
}
inline QRect Twips(int x, int y, int width, int height)
{
    return {Twips(x), Twips(y), Twips(width), Twips(height)};
}

// Design pixels (what Twips gives) at a zoom: each edge is rounded on its own,
// so boxes that share a border line in the design still share it.
inline int Zoomed(int designPixels, qreal zoom)
{
    return qRound(designPixels * zoom);
}
inline QRect Zoomed(const QRect &design, qreal zoom)
{
    const int left = Zoomed(design.x(), zoom);
    const int top = Zoomed(design.y(), zoom);
    return {left, top, Zoomed(design.x() + design.width(), zoom) - left,
            Zoomed(design.y() + design.height(), zoom) - top};
}
inline QSize Zoomed(QSize design, qreal zoom)
{
    return {Zoomed(design.width(), zoom), Zoomed(design.height(), zoom)};
}
inline QPoint Zoomed(QPoint design, qreal zoom)
{
    return {Zoomed(design.x(), zoom), Zoomed(design.y(), zoom)};
}
// A line or edge of the design, never thinner than one pixel.
inline int ZoomedWidth(int designPixels, qreal zoom)
{
    return qMax(1, qRound(designPixels * zoom));
}

enum class Face { SansSerif, Serif };

// The game's "MS Sans Serif" and "MS Serif" at the given point size. Sizes are
// fixed in pixels at 96 dpi so that text fits its twip boxes on every screen.
QFont Font(Face face, qreal points, bool bold = true, bool underline = false);

// Registers the faces compiled into the executable; call once before any window.
void LoadFonts();

// Fusion draws buttons in their palette colour on every platform.
void ApplyStyle();

} // namespace zuppix::ui
