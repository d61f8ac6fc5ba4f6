// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Line.h"

#include "ui/Look.h"

#include <QPainter>

namespace zuppix::ui {

QRect LineBox(int x1, int y1, int x2, int y2, int width)
{
    const int left = Twips(qMin(x1, x2));
    const int top = Twips(qMin(y1, y2));
    const int right = Twips(qMax(x1, x2));
    const int bottom = Twips(qMax(y1, y2));
    // A line's width grows right of a vertical line and below a horizontal one.
    return {left, top, qMax(right - left + 1, width), qMax(bottom - top + 1, width)};
}

Line::Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width)
    : QWidget(parent)
    , m_color(color)
    , m_width(width)
    , m_vertical(x1 == x2)
{
    setGeometry(LineBox(x1, y1, x2, y2, width));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    // Every line of one width stays equally wide, wherever the zoom puts it.
    const int thickness = ZoomedWidth(m_width, zoom);
    if (m_vertical)
        resize(thickness, height());
    else
        resize(width(), thickness);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

} // namespace zuppix::ui
