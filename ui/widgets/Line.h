// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace zuppix::ui {

// A horizontal or vertical line between two points given in twips, width in pixels.
class Line : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width = 1);
    QColor color() const { return m_color; }
    void setZoom(qreal zoom) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    int m_width;
    bool m_vertical;
};

// What a line between two points in twips, width in pixels, covers at the design size.
QRect LineBox(int x1, int y1, int x2, int y2, int width);

} // namespace zuppix::ui
