// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace zuppix::ui {

// How big the game is drawn: fitted to its window, or a fixed factor of the
// design (1 is actual size, 15 twips per logical pixel).
struct ZoomChoice {
    bool fit = false;
    qreal factor = 1.0;

    static ZoomChoice Fit() { return {true, 1.0}; }
    static ZoomChoice Factor(qreal factor) { return {false, factor}; }

    // "fit", "1", "1.5" ...; nothing for anything else.
    static std::optional<ZoomChoice> Parse(const QString &text);
    QString toString() const;

    // Ctrl+0: fit becomes actual size, any fixed factor becomes fit.
    ZoomChoice toggled() const { return fit ? Factor(1.0) : Fit(); }
    // Ctrl++ and Ctrl+-: the next step from the factor shown now. Zooming in
    // stops where the scene fills the window (at fit) or at actual size,
    // whichever is larger; there is nothing to scroll to beyond that.
    static ZoomChoice StepIn(qreal shown, qreal fitFactor);
    static ZoomChoice StepOut(qreal shown);

    bool operator==(const ZoomChoice &other) const = default;
};

inline constexpr qreal MinZoom = 0.5;
inline constexpr qreal MaxZoom = 4.0; // the pictures are drawn to cover this

// A control that draws edges, lines or pictures of its own: told its zoom
// after the scene has set its geometry and font.
class Zoomable
{
public:
    qreal zoom() const { return m_zoom; }
    virtual void setZoom(qreal zoom) { m_zoom = zoom; }

protected:
    ~Zoomable() = default;

private:
    qreal m_zoom = 1.0;
};

// The design area of one window, drawn at a zoom. The window builds its
// controls at their design places (zoom 1); the scene then remembers each
// control's design geometry and font and lays them all out again whenever the
// zoom or, when fitting, the size of the area changes. Fitted, the design is
// centred in the area; at a fixed factor it stands at the top left, as the
// design has it.
class Scene : public QObject
{
    Q_OBJECT
public:
    // root holds the controls; design is the design size of its area.
    Scene(QWidget *root, QSize design, ZoomChoice choice = {});

    // The scene of the window a widget belongs to, if it has one.
    static Scene *Of(const QWidget *widget);

    ZoomChoice choice() const { return m_choice; }
    void setChoice(ZoomChoice choice);
    qreal zoom() const { return m_zoom; }
    QPoint offset() const { return m_offset; }
    QSize designSize() const { return m_design; }
    // The factor at which the design fills the root area.
    qreal fitFactor() const;

    // Moves a control to a design position (a moving banner).
    void move(QWidget *widget, QPoint designPosition);

Q_SIGNALS:
    void zoomChanged(qreal zoom);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        std::optional<QFont> font;
        bool topLevel = false; // placed from the root, so it takes the offset
    };

    void Collect(QWidget *parent, bool topLevel);
    void Layout();
    QRect Placed(const Design &design) const;

    QWidget *m_root;
    QSize m_design;
    ZoomChoice m_choice;
    qreal m_zoom = 1.0;
    QPoint m_offset;
    bool m_laidOut = false;
    std::vector<Design> m_controls;
    QHash<const QWidget *, std::size_t> m_index;
};

// A design font at a zoom, as the scene gives it to each control.
QFont ZoomedFont(QFont font, qreal zoom);

// The zoom a widget is shown at: its window's scene's, 1 without one.
qreal ZoomOf(const QWidget *widget);

// The zoom of a secondary window: the choice of the window that opens it, its
// factor reduced where needed so that the window (design client area, extra
// height above it such as a menu bar, and a frame like the opener's) stays
// inside the screen's available area.
ZoomChoice SecondaryZoom(const QWidget *opener, QSize design, int extraHeight = 0);

// A client area moved, where needed, to lie inside the available screen area.
QRect OnScreen(const QRect &client, const QWidget *opener);
// The top left corner of the opener's screen.
QPoint ScreenOrigin(const QWidget *opener);

} // namespace zuppix::ui
