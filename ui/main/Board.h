// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "ui/Zoom.h"

#include <QColor>
#include <QFont>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace zuppix::ui {

// The 5 x 5 board, the level ladder with its heading, the target markers, the
// grid lines and the cross under the lower commands: one widget that paints
// them all from boxes laid out once per zoom, and hit-tests a mouse-down on
// the same boxes. It lies below every other control of the frame, as lines
// and labels lie below buttons.
class Board : public QWidget, public Zoomable
{
    Q_OBJECT
public:
    explicit Board(QWidget *frame);

    // Cells 0..24, row by row from the top left; no colour hides the cell.
    void setCell(int index, std::optional<QColor> color);
    bool cellShown(int index) const;
    void hideCells();
    // Levels and targets from 1; no colour hides the marker.
    void setMarker(int level, int target, std::optional<QColor> color);
    // A ladder entry's caption on its background.
    void setScore(int level, const QString &text, const QColor &background);
    void setTries(int level, const QString &text, const QColor &background);

    // Paints at once what changed since the last paint: the player is timed
    // from the moment a target is on the screen.
    void paintNow();
    // Something changed since the last paint.
    bool changed() const { return !m_changed.isEmpty(); }
    // Where the cells lie, in this widget's coordinates.
    QRect cellArea() const;

    void setZoom(qreal zoom) override;

    // One painted box (a cell, a ladder entry, a marker, the heading or a line).
    enum class Kind { Line, Cell, Score, Tries, Level, Marker, Heading };
    struct Box {
        Kind kind = Kind::Line;
        int level = 0;     // ladder entries and markers; the target is in index
        int index = 0;     // cell 0..24, target 1..15
        QRect design;      // at the design size, in the frame's pixels
        QRect placed;      // at the zoom, in this widget's pixels
        int lineWidth = 0; // lines: their design width, across their length
        bool vertical = false;
        QColor fill;
        QString text;
        QString tip;
        bool shown = true;
    };
    // The lines come first; the boxes after them are the ones a player reads.
    static constexpr std::size_t LineCount = 16;
    const std::vector<Box> &boxes() const { return m_boxes; }
    // The text a box shows the player: none where its caption is drawn on its own colour.
    static QString ShownText(const Box &box);
    // Where a box's caption is drawn, in which font and with which flags.
    struct Caption {
        QRect area;
        QFont font;
        int flags = 0;
    };
    Caption CaptionOf(const Box &box) const;

Q_SIGNALS:
    // A mouse-down on a shown cell, with the input event's own time.
    void cellPressed(int index, quint64 timestamp);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Change(std::size_t box, bool shown, const QColor &fill, const QString &text);
    void PaintBox(QPainter &painter, const Box &box) const;
    std::size_t CellBox(int index) const;
    // A ladder entry of a level, or its marker of a target.
    std::size_t LadderBox(int level, Kind kind, int target = 0) const;

    std::vector<Box> m_boxes; // in painting order: a later box covers a shared border
    QRect m_design;           // the union of the boxes, in the frame's design pixels
    QFont m_ladderFont;       // at the zoom
    QFont m_headingFont;
    QRegion m_changed; // painted at the next paint
};

} // namespace zuppix::ui
