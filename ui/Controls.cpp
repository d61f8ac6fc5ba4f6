#include "ui/Controls.h"

#include "ui/Look.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace zuppix::ui {

namespace {

const QColor EdgeLight(0xDF, 0xDF, 0xDF);
const QColor EdgeMid(0xC0, 0xC0, 0xC0);
const QColor EdgeShadow(0x80, 0x80, 0x80);

// A band of the given width just inside box: top and left in one colour,
// bottom and right in the other, which owns the two corners they share.
void Edge(QPainter &painter, const QRect &box, int width, const QColor &topLeft, const QColor &bottomRight)
{
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), topLeft);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), topLeft);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), bottomRight);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), bottomRight);
}

// The classic focus mark: every other dot of a frame, dots as wide as an edge.
void DottedFrame(QPainter &painter, const QRect &box, int dot, const QColor &color)
{
    for (int x = box.left(); x <= box.right() - dot + 1; x += 2 * dot) {
        painter.fillRect(QRect(x, box.top(), dot, dot), color);
        painter.fillRect(QRect(x, box.bottom() - dot + 1, dot, dot), color);
    }
    for (int y = box.top(); y <= box.bottom() - dot + 1; y += 2 * dot) {
        painter.fillRect(QRect(box.left(), y, dot, dot), color);
        painter.fillRect(QRect(box.right() - dot + 1, y, dot, dot), color);
    }
}

} // namespace

int EdgeWidth()
{
    return qMax(1, Twips(15));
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
    setTextColor(look.text);
    if (look.background)
        setBackground(*look.background);
    else
        setTransparent();
    setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    m_border = look.border;
    const int margin = m_border ? 2 * EdgeWidth() : 0;
    setContentsMargins(margin, margin, margin, margin);
    update();
}

void Label::setBackground(const QColor &color)
{
    QPalette pal = palette();
    if (autoFillBackground() && pal.color(QPalette::Window) == color)
        return;
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void Label::setTransparent()
{
    setAutoFillBackground(false);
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
    return autoFillBackground() ? palette().color(QPalette::Window) : QColor(Qt::transparent);
}

QColor Label::textColor() const
{
    return palette().color(QPalette::WindowText);
}

void Label::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!m_border)
        return;
    // The classic sunken edge over the label's whole box: it shows a black
    // label on a black window too.
    QPainter painter(this);
    const int width = EdgeWidth();
    Edge(painter, rect(), width, EdgeShadow, Qt::white);
    Edge(painter, rect().adjusted(width, width, -width, -width), width, Qt::black, EdgeMid);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    m_pressed = true;
    Q_EMIT mouseDown(event->button(), event->modifiers(), event->position().toPoint());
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
    // QLabel stretches its picture anew after every setPixmap, which an
    // animation does ten times a second; here each frame is stretched once.
    const QPixmap source = pixmap();
    if (!hasScaledContents() || source.isNull()) {
        Label::paintEvent(event);
        return;
    }
    const QRect box = contentsRect();
    const QSize size = box.size() * devicePixelRatio();
    auto stretched = m_stretched.constFind(source.cacheKey());
    if (stretched == m_stretched.cend() || stretched->size() != size) {
        if (m_stretched.size() >= 16) // pictures that are not frames; keep the cache small
            m_stretched.clear();
        QPixmap picture = QPixmap::fromImage(source.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.setDevicePixelRatio(devicePixelRatio());
        stretched = m_stretched.insert(source.cacheKey(), picture);
    }
    QPainter(this).drawPixmap(box.topLeft(), *stretched);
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
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(Qt::NoBrush);
    const qreal radius = qMin(width(), height()) / 6.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

Line::Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width)
    : QWidget(parent)
    , m_color(color)
{
    const int left = Twips(qMin(x1, x2));
    const int top = Twips(qMin(y1, y2));
    const int right = Twips(qMax(x1, x2));
    const int bottom = Twips(qMax(y1, y2));
    // A line's width grows right of a vertical line and below a horizontal one.
    setGeometry(left, top, qMax(right - left + 1, width), qMax(bottom - top + 1, width));
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    const int width = EdgeWidth();
    QRect box = rect();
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
    const QRect caption = sunk ? rect().translated(width, width) : rect();
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus())
        DottedFrame(painter, rect().adjusted(4 * width, 4 * width, -4 * width, -4 * width), width, Qt::black);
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
    DottedFrame(painter, caption.intersected(rect()), EdgeWidth(), palette().color(QPalette::WindowText));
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
    const QFontMetrics metrics(font);
    m_borderTop = metrics.height() / 2;
    const int textLeft = 8;
    m_captionRect = QRect(textLeft, 0, metrics.horizontalAdvance(m_caption), metrics.height());
    m_captionText.setText(m_caption);
    m_captionText.setTextFormat(Qt::PlainText);
    m_captionText.prepare(QTransform(), font);
}

void CaptionFrame::paintEvent(QPaintEvent *event)
{
    // The banner and the animated pictures make the frame repaint small parts
    // many times a second: skip the border and caption when they are not touched.
    const QRect box = rect().adjusted(0, m_borderTop, -1, -1);
    const QRegion border = QRegion(rect().adjusted(0, m_borderTop, 0, 0)).subtracted(box.adjusted(3, 3, -3, -3));
    const bool borderTouched = event->region().intersects(border);
    const bool captionTouched = event->region().intersects(m_captionRect);
    if (!borderTouched && !captionTouched)
        return;
    QPainter painter(this);
    painter.setFont(font());
    // Two one-pixel outlines, grey then white one pixel down and right, as
    // filled lines: clipped fills are far cheaper than stroked rectangles.
    const auto outline = [&painter](const QRect &r, const QColor &color) {
        painter.fillRect(QRect(r.left(), r.top(), r.width() + 1, 1), color);
        painter.fillRect(QRect(r.left(), r.bottom() + 1, r.width() + 1, 1), color);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() + 1), color);
        painter.fillRect(QRect(r.right() + 1, r.top(), 1, r.height() + 1), color);
    };
    outline(box.adjusted(0, 0, -1, -1), QColor(0x80, 0x80, 0x80));
    outline(box.adjusted(1, 1, 0, 0), Qt::white);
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
