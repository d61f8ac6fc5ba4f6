// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QRadioButton>

namespace zuppix::ui {

// A difficulty option on black. Each option is a Tab stop of its own; a dotted
// frame round the caption marks the one with focus.
class OptionButton : public QRadioButton, public Zoomable
{
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font, const QColor &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zuppix::ui
