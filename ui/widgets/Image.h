// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/Label.h"

#include <QHash>
#include <QPixmap>

namespace zuppix::ui {

// A picture: shown at its own size (times the zoom) from the top left, or
// stretched to the box. Pictures drawn finer than they are shown are reduced
// smoothly; smaller ones (pixel art) are enlarged on whole pixels, never blurred.
class Image : public Label
{
    Q_OBJECT
public:
    Image(QWidget *parent, const QRect &geometry, bool stretched);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Animation frames come round again and again: each is scaled once.
    QHash<qint64, QPixmap> m_stretched;
};

} // namespace zuppix::ui
