// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QPushButton>

#include <optional>

namespace zuppix::ui {

// A push button with a flat face of exactly its own background colour (or the
// standard one) and the classic raised edge: light top left, dark bottom right,
// sunk while pressed, framed in black with a dotted mark while it has focus.
// Edges and mark grow with the zoom.
class Button : public QPushButton, public Zoomable
{
    Q_OBJECT
public:
    Button(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
           const std::optional<QColor> &background = std::nullopt);
    QColor background() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zuppix::ui
