// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QColor>
#include <QFont>
#include <QLabel>

#include <optional>

namespace zuppix::ui {

// What a label looks like; each window gives one per label it creates.
struct LabelLook {
    QColor text = Qt::black;
    std::optional<QColor> background; // none: transparent
    QFont font;
    bool centred = false;
    bool border = false; // a single fixed border
};

// A label or picture. It takes the mouse-downs on it, and reports a click when
// the button is released over it.
class Label : public QLabel, public Zoomable
{
    Q_OBJECT
public:
    Label(QWidget *parent, const QRect &geometry, const QString &caption = {});
    Label(QWidget *parent, const QRect &geometry, const QString &caption, const LabelLook &look);

    void setLook(const LabelLook &look);
    void setBackground(const QColor &color);
    void setTransparent();
    // Keep the widths the face gives each character, also where the font
    // engine rounds every advance to whole pixels (Windows' GDI, FreeType
    // with full hinting). For one-line texts whose columns are made of
    // spaces: rounding makes each space up to half a pixel wider or
    // narrower, and a row of them no longer lines up.
    void setKeepsFaceWidths(bool keep);
    void setTextColor(const QColor &color);
    QColor background() const;
    QColor textColor() const;
    void setZoom(qreal zoom) override;

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Draws the text glyph by glyph at the face's widths; false where the
    // engine lays it out at those widths already.
    bool PaintFaceWidths();
    // One ring of the edge at this label's zoom.
    qreal EdgeWidth() const;
    void SetMargins();
    void SetFilled(bool filled);

    bool m_pressed = false;
    bool m_border = false;
    bool m_filled = false; // the background colour fills the box
    bool m_keepsFaceWidths = false;
};

} // namespace zuppix::ui
