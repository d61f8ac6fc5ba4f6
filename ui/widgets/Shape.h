// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QWidget>

namespace zuppix::ui {

// A rounded-rectangle outline; it takes no clicks.
class Shape : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    Shape(QWidget *parent, const QRect &geometry, const QColor &border);
    QColor borderColor() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_border;
};

} // namespace zuppix::ui
