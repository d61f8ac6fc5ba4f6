// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Painting.h"

#include "ui/Look.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace zuppix::ui {

namespace {

const QColor EdgeLight(0xDF, 0xDF, 0xDF);
const QColor EdgeMid(0xC0, 0xC0, 0xC0);
const QColor EdgeShadow(0x80, 0x80, 0x80);

// A band of the given width just inside box: top and left in one colour,
// bottom and right in the other, which owns the two corners they share.
void Edge(QPainter &painter, const QRectF &box, qreal width, const QColor &topLeft, const QColor &bottomRight)
{
    // Each band is the full length of its side, so the top and left bands meet and overlap in the
    // top-left corner.
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), width), topLeft);
    painter.fillRect(QRectF(box.left(), box.top(), width, box.height()), topLeft);
    // Bottom and right are filled after top and left, so at the top-right and bottom-left corners,
    // where the bands cross, the second colour paints over the first.
    painter.fillRect(QRectF(box.left(), box.bottom() - width, box.width(), width), bottomRight);
    painter.fillRect(QRectF(box.right() - width, box.top(), width, box.height()), bottomRight);
}

QRectF Inside(const QRectF &box, qreal width)
{
    // Shrinks box by one band on every side, e.g. a 20 by 10 box at width 1 leaves 18 by 8, the
    // space a second ring is drawn in.
    return box.adjusted(width, width, -width, -width);
}

} // namespace

int EdgeWidth()
{
    // Never below one pixel, even where Twips makes 15 into zero.
    return qMax(1, Twips(15));
}

qreal EdgeWidth(const QWidget *widget, qreal zoom)
{
    const qreal ratio = widget->devicePixelRatio();
    // Rounds in device pixels, then converts back: edge 1, zoom 0.2, ratio 2 gives round(0.4) = 0,
    // raised to 1, so 0.5 logical pixels.
    return qMax(1, qRound(EdgeWidth() * zoom * ratio)) / ratio;
}

void PaintSunkenEdge(QPainter &painter, const QRectF &box, qreal width)
{
    Edge(painter, box, width, EdgeShadow, Qt::white);
    // The inner ring is drawn inside the outer one, so the two never overlap.
    Edge(painter, Inside(box, width), width, Qt::black, EdgeMid);
}

void PaintRaisedEdge(QPainter &painter, const QRectF &box, qreal width)
{
    Edge(painter, box, width, Qt::white, Qt::black);
    Edge(painter, Inside(box, width), width, EdgeLight, EdgeShadow);
}

void PaintPressedEdge(QPainter &painter, const QRectF &box, qreal width)
{
    Edge(painter, box, width, EdgeShadow, EdgeShadow);
}

QRectF PaintFocusRing(QPainter &painter, const QRectF &box, qreal width)
{
    Edge(painter, box, width, Qt::black, Qt::black);
    // The caller draws the rest of the button in the box returned here, inside the ring.
    return Inside(box, width);
}

void PaintFocusDots(QPainter &painter, const QRectF &box, qreal dot, const QColor &color)
{
    // Steps two dots at a time and stops before a dot would cross the far side: width 10, dot 1
    // gives dots at 0, 2, 4, 6 and 8.
    for (qreal x = box.left(); x <= box.right() - dot; x += 2 * dot) {
        painter.fillRect(QRectF(x, box.top(), dot, dot), color);
        painter.fillRect(QRectF(x, box.bottom() - dot, dot, dot), color);
    }
    for (qreal y = box.top(); y <= box.bottom() - dot; y += 2 * dot) {
        painter.fillRect(QRectF(box.left(), y, dot, dot), color);
        painter.fillRect(QRectF(box.right() - dot, y, dot, dot), color);
    }
}

void PaintBlack(QWidget *widget)
{
    QPalette pal = widget->palette();
    // Auto-fill makes Qt paint the Window colour under the widget before its own painting.
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace zuppix::ui
