#pragma once

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStaticText>
#include <QWidget>

#include <optional>

namespace zuppix::ui {

// What a label looks like; the windows' tables give these per control.
struct LabelLook {
    QColor text = Qt::black;
    std::optional<QColor> background; // none: transparent
    QFont font;
    bool centred = false;
    bool border = false; // a single fixed border
};

// A label, picture or board cell. It reports a mouse-down at once (a block must
// vanish as the button goes down) and a click when the button is released over it.
class Label : public QLabel
{
    Q_OBJECT
public:
    Label(QWidget *parent, const QRect &geometry, const QString &caption = {});
    Label(QWidget *parent, const QRect &geometry, const QString &caption, const LabelLook &look);

    void setLook(const LabelLook &look);
    void setBackground(const QColor &color);
    void setTransparent();
    void setTextColor(const QColor &color);
    QColor background() const;
    QColor textColor() const;

Q_SIGNALS:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
    bool m_border = false;
};

// A picture: shown at its own size from the top left, or stretched to the box.
class Image : public Label
{
    Q_OBJECT
public:
    Image(QWidget *parent, const QRect &geometry, bool stretched);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Animation frames come round again and again: each is stretched once.
    QHash<qint64, QPixmap> m_stretched;
};

// A rounded-rectangle outline; it takes no clicks.
class Shape : public QWidget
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
class Line : public QWidget
{
    Q_OBJECT
public:
    Line(QWidget *parent, int x1, int y1, int x2, int y2, const QColor &color, int width = 1);
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

// A push button with a flat face of exactly its own background colour (or the
// standard one) and the classic raised edge: light top left, dark bottom right,
// sunk while pressed, framed in black with a dotted mark while it has focus.
class Button : public QPushButton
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
class OptionButton : public QRadioButton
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
class CaptionFrame : public QWidget
{
    Q_OBJECT
public:
    CaptionFrame(QWidget *parent, const QRect &geometry, const QString &caption, const QFont &font,
                 const QColor &captionColor);
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_captionColor;
    QStaticText m_captionText; // laid out once; the frame repaints often
    QRect m_captionRect;
    int m_borderTop = 0;
};

// Windows of the game are black.
void PaintBlack(QWidget *widget);

// The width of one design pixel of an edge or mark, in logical pixels; it
// grows with the layout's twips.
int EdgeWidth();

} // namespace zuppix::ui
