// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QStaticText>
#include <QWidget>

namespace zuppix::ui {

// A frame with a caption in its top border; children are placed from its top
// left corner, caption strip included.
class CaptionFrame : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    CaptionFrame(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
                 const QColor &captionColor);
    QString caption() const { return m_caption; }
    void setZoom(qreal zoom) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void LayOutCaption();

    QString m_caption;
    QColor m_captionColor;
    QStaticText m_captionText; // laid out once; the frame repaints often
    QRect m_captionRect;
    int m_borderTop = 0;
    bool m_laidOut = false;
};

} // namespace zuppix::ui
