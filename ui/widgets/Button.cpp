// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Button.h"

#include "ui/widgets/Painting.h"

#include <QPainter>

namespace zuppix::ui {

// autoDefault is off, so focus alone never makes the button the default. Without a background the
// palette's own Button colour stays, and the caption is always black when enabled.
Button::Button(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
               const std::optional<QColor> &background)
    : QPushButton(caption, parent)
{
    setGeometry(geometry);
    setFont(font);
    setAutoDefault(false);
    QPalette pal = palette();
    if (background)
        pal.setColor(QPalette::Button, *background);
    pal.setColor(QPalette::ButtonText, Qt::black);
    // A disabled button must look disabled, whatever its colour.
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    setPalette(pal);
}

QColor Button::background() const
{
    return palette().color(QPalette::Button);
}

// The whole face is filled first; a focus or default ring is drawn inside the rectangle and the
// rest of the box gets the edge, sunk while down or checked.
void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal width = EdgeWidth(this, zoom());
    QRectF box(rect());
    painter.fillRect(box, palette().color(QPalette::Button));
    if (hasFocus() || isDefault())
        box = PaintFocusRing(painter, box, width);
    const bool sunk = isDown() || isChecked();
    if (sunk)
        PaintPressedEdge(painter, box, width);
    else
        PaintRaisedEdge(painter, box, width);

    // A pressed caption moves one pixel right and down, with its face.
    const QRectF caption = sunk ? QRectF(rect()).translated(width, width) : QRectF(rect());
    painter.setFont(font());
    // The disabled grey set in the constructor is used when the button is disabled.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    // The dotted mark sits four edge widths inside the rectangle, so it grows with the zoom.
    if (hasFocus())
        PaintFocusDots(painter, QRectF(rect()).adjusted(4 * width, 4 * width, -4 * width, -4 * width), width,
                       Qt::black);
}

} // namespace zuppix::ui
