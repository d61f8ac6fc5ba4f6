// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/Controls.h"

#include "ui/Look.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionButton>
#include <QtMath>

namespace zuppix::ui {

namespace {

const QColor EdgeLight(0xDF, 0xDF, 0xDF);
const QColor EdgeMid(0xC0, 0xC0, 0xC0);
const QColor EdgeShadow(0x80, 0x80, 0x80);

// A band of the given width just inside box: top and left in one colour,
// bottom and right in the other, which owns the two corners they share.
void Edge(QPainter &painter, const QRectF &box, qreal width, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), width), topLeft);
    painter.fillRect(QRectF(box.left(), box.top(), width, box.height()), topLeft);
    painter.fillRect(QRectF(box.left(), box.bottom() - width, box.width(), width), bottomRight);
    painter.fillRect(QRectF(box.right() - width, box.top(), width, box.height()), bottomRight);
}

// The classic focus mark: every other dot of a frame, dots as wide as an edge.
void DottedFrame(QPainter &painter, const QRectF &box, qreal dot, const QColor &color)
{
    for (qreal x = box.left(); x <= box.right() - dot; x += 2 * dot) {
        painter.fillRect(QRectF(x, box.top(), dot, dot), color);
        painter.fillRect(QRectF(x, box.bottom() - dot, dot, dot), color);
    }
    for (qreal y = box.top(); y <= box.bottom() - dot; y += 2 * dot) {
        painter.fillRect(QRectF(box.left(), y, dot, dot), color);
        painter.fillRect(QRectF(box.right() - dot, y, dot, dot), color);
    }
}

} // namespace

QRect LineBox(int x1, int y1, int x2, int y2, int width)
{
    const int left = Twips(qMin(x1, x2));
    const int top = Twips(qMin(y1, y2));
    const int right = Twips(qMax(x1, x2));
    const int bottom = Twips(qMax(y1, y2));
    // A line's width grows right of a vertical line and below a horizontal one.
    return {left, top, qMax(right - left + 1, width), qMax(bottom - top + 1, width)};
}

void PaintSunkenEdge(QPainter &painter, const QRectF &box, qreal width)
{
    Edge(painter, box, width, EdgeShadow, Qt::white);
    Edge(painter, box.adjusted(width, width, -width, -width), width, Qt::black, EdgeMid);
}

int EdgeWidth()
{
    return qMax(1, Twips(15));
}

qreal EdgeWidth(const QWidget *widget, qreal zoom)
{
    const qreal ratio = widget->devicePixelRatio();
    return qMax(1, qRound(EdgeWidth() * zoom * ratio)) / ratio;
}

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
    for (const QPointF &advance : advances) {
        positions.append(QPointF(x, 0));
        x += advance.x() * spread;
    }
    QGlyphRun run;
    run.setRawFont(face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    const QRect box = contentsRect();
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

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    const bool wasPressed = std::exchange(m_pressed, false);
    if (wasPressed && isVisible() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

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

Shape::Shape(QWidget *parent, const QRect &geometry, const QColor &border)
    : QWidget(parent)
    , m_border(border)
{
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int pen = ZoomedWidth(1, zoom());
    painter.setPen(QPen(m_border, pen));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = qMin(width(), height()) / 6.0;
    const qreal inset = pen / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}

Line::Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width)
    : QWidget(parent)
    , m_color(color)
    , m_width(width)
    , m_vertical(x1 == x2)
{
    setGeometry(LineBox(x1, y1, x2, y2, width));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    // Every line of one width stays equally wide, wherever the zoom puts it.
    const int thickness = ZoomedWidth(m_width, zoom);
    if (m_vertical)
        resize(thickness, height());
    else
        resize(width(), thickness);
}

void Line::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color);
}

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

void Button::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const qreal width = EdgeWidth(this, zoom());
    QRectF box(rect());
    painter.fillRect(box, palette().color(QPalette::Button));
    if (hasFocus() || isDefault()) {
        Edge(painter, box, width, Qt::black, Qt::black);
        box.adjust(width, width, -width, -width);
    }
    const bool sunk = isDown() || isChecked();
    if (sunk) {
        Edge(painter, box, width, EdgeShadow, EdgeShadow);
    } else {
        Edge(painter, box, width, Qt::white, Qt::black);
        Edge(painter, box.adjusted(width, width, -width, -width), width, EdgeLight, EdgeShadow);
    }

    // A pressed caption moves one pixel right and down, with its face.
    const QRectF caption = sunk ? QRectF(rect()).translated(width, width) : QRectF(rect());
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus())
        DottedFrame(painter, QRectF(rect()).adjusted(4 * width, 4 * width, -4 * width, -4 * width), width, Qt::black);
}

OptionButton::OptionButton(QWidget *parent, const QRect &geometry, const QString &caption,
                           const QFont &font, const QColor &text)
    : QRadioButton(caption, parent)
{
    setGeometry(geometry);
    setFont(font);
    QPalette pal = palette();
    // A button's background role is Button, so both roles are black.
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::Button, Qt::black);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    setPalette(pal);
    setAutoFillBackground(true);
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // Qt keeps only the focused option of an exclusive group in the Tab
    // chain; here every option is a Tab stop, and arrow keys still move
    // between them.
    if (QWidget *group = parentWidget()) {
        for (OptionButton *option : group->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
            option->setFocusPolicy(Qt::StrongFocus);
    }
}

void OptionButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect caption = style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, this);
    QPainter painter(this);
    DottedFrame(painter, QRectF(caption.intersected(rect())), EdgeWidth(this, zoom()),
                palette().color(QPalette::WindowText));
}

CaptionFrame::CaptionFrame(QWidget *parent, const QRect &geometry, const QString &caption,
                           const QFont &font, const QColor &captionColor)
    : QWidget(parent)
    , m_caption(caption)
    , m_captionColor(captionColor)
{
    setGeometry(geometry);
    setFont(font);
    PaintBlack(this);
    m_captionText.setText(m_caption);
    m_captionText.setTextFormat(Qt::PlainText);
    setZoom(1.0);
}

void CaptionFrame::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    const QFontMetrics metrics(font());
    m_borderTop = metrics.height() / 2;
    const int textLeft = Zoomed(8, zoom);
    m_captionRect = QRect(textLeft, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    m_captionText.prepare(QTransform(), font());
}

void CaptionFrame::paintEvent(QPaintEvent *event)
{
    // The banner and the animated pictures make the frame repaint small parts
    // many times a second: skip the border and caption when they are not touched.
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

void PaintBlack(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, Qt::black);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

} // namespace zuppix::ui
