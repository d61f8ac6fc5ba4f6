// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStaticText>
#include <QWidget>

#include "ui/Look.h"
#include "ui/Zoom.h"

#include <optional>

class QPainter;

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

// A difficulty option on black. Each option is a Tab stop of its own; a dotted
// frame round the caption marks the one with focus.
class OptionButton : public QRadioButton, public Zoomable
{
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
                 const QColor &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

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

private:
    QString m_caption;
    QColor m_captionColor;
    QStaticText m_captionText; // laid out once; the frame repaints often
    QRect m_captionRect;
    int m_borderTop = 0;
};

// What a line between two points in twips, width in pixels, covers at the design size.
QRect LineBox(int x1, int y1, int x2, int y2, int width);

// The classic sunken edge of a bordered label over its whole box, two rings
// of the given width: it shows a black label on a black window too.
void PaintSunkenEdge(QPainter &painter, const QRectF &box, qreal width);

// Windows of the game are black.
void PaintBlack(QWidget *widget);

// The width of one design pixel of an edge or mark, in logical pixels; it
// grows with the layout's twips.
int EdgeWidth();
// That width at a zoom on a widget's screen: whole device pixels, at least
// one, so that on a high-DPI screen a small zoom does not make it thicker than
// the design.
qreal EdgeWidth(const QWidget *widget, qreal zoom);

} // namespace zuppix::ui
