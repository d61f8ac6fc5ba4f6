// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/CaptionFrame.h"

#include "ui/Look.h"
#include "ui/widgets/Painting.h"

#include <QPaintEvent>
#include <QPainter>

namespace zuppix::ui {

CaptionFrame::CaptionFrame(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
                           const QColor &captionColor)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionColor(captionColor)
{
    setGeometry(geometry);
    setFont(font);
    PaintBlack(this);
    m_captionText.setText(m_caption);
    m_captionText.setTextFormat(Qt::PlainText);
}

void CaptionFrame::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    m_laidOut = false;
    update();
}

void CaptionFrame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_laidOut = false;
    QWidget::changeEvent(event);
}

// Measured when first painted: a window is built and zoomed before it knows
// its size, and each font measured on the way would be loaded for nothing.
void CaptionFrame::LayOutCaption()
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    const QFontMetrics metrics(font());
    m_borderTop = metrics.height() / 2;
    const int textLeft = Zoomed(8, zoom());
    m_captionRect = QRect(textLeft, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    m_captionText.prepare(QTransform(), font());
}

void CaptionFrame::paintEvent(QPaintEvent *event)
{
    // The banner and the animated pictures make the frame repaint small parts
    // many times a second: skip the border and caption when they are not touched.
    LayOutCaption();
    const int t = ZoomedWidth(1, zoom());
    const QRect outer = rect().adjusted(0, m_borderTop, 0, 0);
    const QRegion border = QRegion(outer).subtracted(outer.adjusted(3 * t, 3 * t, -3 * t, -3 * t));
    const bool borderTouched = event->region().intersects(border);
    const bool captionTouched = event->region().intersects(m_captionRect);
    if (!borderTouched && !captionTouched)
        return;
    QPainter painter(this);
    painter.setFont(font());
    // Two outlines, grey then white one (zoomed) pixel down and right, as
    // filled lines: clipped fills are far cheaper than stroked rectangles.
    const auto outline = [&painter, t](const QRect &r, const QColor &color) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), t), color);
        painter.fillRect(QRect(r.left(), r.bottom() - t + 1, r.width(), t), color);
        painter.fillRect(QRect(r.left(), r.top(), t, r.height()), color);
        painter.fillRect(QRect(r.right() - t + 1, r.top(), t, r.height()), color);
    };
    outline(outer.adjusted(0, 0, -t, -t), QColor(0x80, 0x80, 0x80));
    outline(outer.adjusted(t, t, 0, 0), Qt::white);
    painter.fillRect(m_captionRect, Qt::black);
    painter.setPen(m_captionColor);
    painter.drawStaticText(m_captionRect.topLeft(), m_captionText);
}

} // namespace zuppix::ui
