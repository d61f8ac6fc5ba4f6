// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Shape.h"

#include "ui/Look.h"

#include <QPainter>

namespace zuppix::ui {

Shape::Shape(QWidget *parent, const QRect &geometry, const QColor &border)
    : QWidget(parent)
    , m_border(border)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is one design pixel, scaled by the zoom through ZoomedWidth.
    const int pen = ZoomedWidth(1, zoom());
    painter.setPen(QPen(m_border, pen));
    painter.setBrush(Qt::NoBrush);
    // The corner radius follows the shorter side: a 60 by 30 shape gets radius 5.
    const qreal radius = qMin(width(), height()) / 6.0;
    // The stroke is centred on the path, so insetting by half the pen keeps it inside the widget:
    // a pen of 2 gives an inset of 1.
    const qreal inset = pen / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

} // namespace zuppix::ui
