// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Image.h"

#include <QPainter>

namespace zuppix::ui {

Image::Image(QWidget *parent, const QRect &geometry, bool stretched)
    : Label(parent, geometry)
{
    setScaledContents(stretched);
    setWordWrap(false);
}

void Image::paintEvent(QPaintEvent *event)
{
    // QLabel scales its picture anew at every paint, which an animation asks
    // for ten times a second; here each frame is scaled once per size.
    const QPixmap source = pixmap();
    if (source.isNull()) {
        Label::paintEvent(event);
        return;
    }
    const QRect box = contentsRect();
    const QSizeF shown = hasScaledContents() ? QSizeF(box.size()) : source.deviceIndependentSize() * zoom();
    const qreal ratio = devicePixelRatio();
    const QSize size = (shown * ratio).toSize();
    QPainter painter(this);
    if (size == source.size() && source.devicePixelRatio() == ratio) {
        painter.drawPixmap(box.topLeft(), source);
        return;
    }
    auto scaled = m_stretched.constFind(source.cacheKey());
    if (scaled == m_stretched.cend() || scaled->size() != size) {
        if (m_stretched.size() >= 16) // pictures that are not frames; keep the cache small
            m_stretched.clear();
        const bool enlarged = size.width() >= source.width() && size.height() >= source.height();
        QPixmap picture = QPixmap::fromImage(source.toImage().scaled(
            size, Qt::IgnoreAspectRatio, enlarged ? Qt::FastTransformation : Qt::SmoothTransformation));
        picture.setDevicePixelRatio(ratio);
        scaled = m_stretched.insert(source.cacheKey(), picture);
    }
    painter.drawPixmap(box.topLeft(), *scaled);
}

} // namespace zuppix::ui
