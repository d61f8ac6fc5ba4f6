// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/widgets/Label.h"

#include "ui/widgets/Painting.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QtMath>

#include <utility>

namespace zuppix::ui {

// Plain, wrapped, top-left text unless setLook changes it.
Label::Label(QWidget *parent, const QRect &geometry, const QString &caption)
    : QLabel(caption, parent)
{
    setGeometry(geometry);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

Label::Label(QWidget *parent, const QRect &geometry, const QString &caption, const LabelLook &look)
    : Label(parent, geometry, caption)
{
    setLook(look);
}

void Label::setLook(const LabelLook &look)
{
    setFont(look.font);
    // Both colours in one palette change: a window builds hundreds of labels.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, look.text);
    pal.setColor(QPalette::Text, look.text);
    if (look.background)
        pal.setColor(QPalette::Window, *look.background);
    setPalette(pal);
    // Without a background the old Window colour stays in the palette but is no longer painted.
    SetFilled(look.background.has_value());
    setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    m_border = look.border;
    SetMargins();
    update();
}

qreal Label::EdgeWidth() const
{
    return ui::EdgeWidth(this, zoom());
}

// With a border the margin is two edge widths rounded up, e.g. width 1.5 gives 3 on every side, so
// text clears the sunken edge; it is recomputed on zoom.
void Label::SetMargins()
{
    const int margin = m_border ? qCeil(2 * EdgeWidth()) : 0;
    setContentsMargins(margin, margin, margin, margin);
}

void Label::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    SetMargins();
}

void Label::setBackground(const QColor &color)
{
    QPalette pal = palette();
    // Skips the palette change when the same colour is already painted.
    if (m_filled && pal.color(QPalette::Window) == color)
        return;
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    SetFilled(true);
}

void Label::setTransparent()
{
    SetFilled(false);
}

void Label::setKeepsFaceWidths(bool keep)
{
    m_keepsFaceWidths = keep;
    update();
}

void Label::SetFilled(bool filled)
{
    m_filled = filled;
    setAutoFillBackground(m_filled);
}

void Label::setTextColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

QColor Label::background() const
{
    return m_filled ? palette().color(QPalette::Window) : QColor(Qt::transparent);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

// The text comes from PaintFaceWidths when asked and possible, else from QLabel; the sunken edge
// is drawn over it in both cases.
void Label::paintEvent(QPaintEvent *event)
{
    if (!m_keepsFaceWidths || !PaintFaceWidths())
        QLabel::paintEvent(event);
    if (!m_border)
        return;
    QPainter painter(this);
    PaintSunkenEdge(painter, QRectF(rect()), EdgeWidth());
}

bool Label::PaintFaceWidths()
{
    QFont plain = font();
    // Only percentage spacing is kept, as a factor: 110 percent gives 1.1; other spacing counts as
    // 1.0. The face is then measured at 100 percent.
    const qreal spread = plain.letterSpacingType() == QFont::PercentageSpacing ? plain.letterSpacing() / 100 : 1.0;
    plain.setLetterSpacing(QFont::PercentageSpacing, 100);
    const QRawFont face = QRawFont::fromFont(plain);
    if (!face.isValid())
        return false;
    const QString shown = text();
    const QList<quint32> glyphs = face.glyphIndexesForString(shown);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    qreal faceWidth = 0;
    for (const QPointF &advance : advances)
        faceWidth += advance.x();
    // Most engines lay the text out at the face's widths already.
    if (qAbs(QFontMetricsF(plain).horizontalAdvance(shown) - faceWidth) < 0.5)
        return false;

    QList<QPointF> positions;
    positions.reserve(advances.size());
    qreal x = 0;
    // Each glyph starts at the sum of the earlier advances times the spread: advances 10 and 12 at
    // 1.1 give positions 0 and 11, and x ends at 24.2, the run's width.
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x() * spread;
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const QRect box = contentsRect();
    // The run is one unwrapped line, centred horizontally only; its baseline sits the rounded
    // ascent below the contents' top.
    const qreal left = alignment() & Qt::AlignHCenter ? box.left() + (box.width() - x) / 2 : box.left();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawGlyphRun(QPointF(left, box.top() + qRound(face.ascent())), run);
    return true;
}

void Label::mousePressEvent(QMouseEvent *)
{
    m_pressed = true;
}

// A click needs a press on this label followed by a release inside it while visible; the press
// flag is cleared on each release.
void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    if (wasPressed && isVisible() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace zuppix::ui
