// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QColor;
class QPainter;
class QRectF;
class QWidget;

// The classic edges, rings and marks the game's controls are drawn with.
namespace zuppix::ui {

// The width of one design pixel of an edge or mark, in logical pixels; it
// grows with the layout's twips.
int EdgeWidth();
// That width at a zoom on a widget's screen: whole device pixels, at least
// one, so that on a high-DPI screen a small zoom does not make it thicker than
// the design.
qreal EdgeWidth(const QWidget *widget, qreal zoom);

// The classic sunken edge of a bordered label over its whole box, two rings
// of the given width: it shows a black label on a black window too.
void PaintSunkenEdge(QPainter &painter, const QRectF &box, qreal width);

// A button at rest: two rings, lit from the top left.
void PaintRaisedEdge(QPainter &painter, const QRectF &box, qreal width);
// A button held down: one grey ring.
void PaintPressedEdge(QPainter &painter, const QRectF &box, qreal width);
// The black ring round the button that has focus or is the default; gives
// the box left inside it.
QRectF PaintFocusRing(QPainter &painter, const QRectF &box, qreal width);
// The classic focus mark: every other dot of a frame, dots as wide as an edge.
void PaintFocusDots(QPainter &painter, const QRectF &box, qreal dot, const QColor &color);

// Windows of the game are black.
void PaintBlack(QWidget *widget);

} // namespace zuppix::ui
