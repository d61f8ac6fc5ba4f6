// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/Board.h"

#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/main/BoardAccessible.h"
#include "ui/widgets/Line.h"
#include "ui/widgets/Painting.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

#include <iterator>

namespace zuppix::ui {

namespace {

using namespace Colors;

// Ladder and marker rows come in five groups of three, level with the board's rows.
int LadderTop(int index)
{
    // Each group of three ladder rows spans 960 units, and rows within a group are 240 apart;
    // index 4 (level 5), for example, gives 720 + 960 × 1 + 240 × 1 = 1920, lined up with the
    // second board row.
    return 720 + 960 * (index / 3) + 240 * (index % 3);
}

int MarkerLeft(int target)
{
    // Markers stand in columns of five, 1320 apart, each 240 wide; target 7, for example, gives
    // 7560 + 1320 × 1 + 240 × 1 = 9120.
    return 7560 + 1320 * ((target - 1) / 5) + 240 * ((target - 1) % 5);
}

QString LevelTip(int level)
{
    const int blocks = BlocksPerTarget(level);
    return blocks == 1 ? Board::tr("Each target consists of 1 block")
                       : Board::tr("Each target consists of %1 blocks").arg(blocks);
}

// LadderBox relies on each level adding exactly this many boxes, in the same order as the
// constructor's loop.
constexpr int BoxesPerLevel = 3 + MarkersPerLevel; // score, tries, level, markers

// A label's text as the labels of the windows lay it out: from the top of its
// box, wrapped at words.
constexpr int TextFlags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs | Qt::TextForceLeftToRight;

} // namespace

Board::Board(QWidget *frame)
    : QWidget(frame)
{
    // A function-local static runs its initialiser once, so the factory is installed by the first
    // board only; the comma expression just gives it a value to hold.
    static const bool accessible = (QAccessible::installFactory(&BoardAccessible::Factory), true);
    Q_UNUSED(accessible);

    // Lines first, below everything else; the thin red cross over the wide grey one.
    struct DrawnLine {
        int x1, y1, x2, y2;
        Bgr color;
        int width;
    };
    static const DrawnLine lines[] = {
        {1320, 600, 1320, 5400, Grey, 1}, {2280, 600, 2280, 5400, Grey, 1},  {3240, 600, 3240, 5400, Grey, 1},
        {4200, 600, 4200, 5400, Grey, 1}, {360, 600, 360, 5400, Grey, 1},    {5160, 600, 5160, 5400, Grey, 1},
        {360, 600, 5160, 600, Grey, 1},   {360, 5400, 5160, 5400, Grey, 1},  {360, 1560, 5160, 1560, Grey, 1},
        {360, 4440, 5160, 4440, Grey, 1}, {360, 3480, 5160, 3480, Grey, 1},  {360, 2520, 5160, 2520, Grey, 1},
        {360, 6600, 5160, 6600, Grey, 2}, {2760, 5640, 2760, 7560, Grey, 2}, {360, 6600, 5160, 6600, Red, 1},
        {2760, 5640, 2760, 7560, Red, 1},
    };
    // LineCount is how CellBox, LadderBox and the accessible children skip the lines, so this
    // table and that constant must stay in step.
    static_assert(std::size(lines) == LineCount);
    // The returned reference is only used before the next add, because a later emplace_back may
    // move the vector's storage.
    const auto add = [this](Kind kind, const QRect &design, Bgr fill, bool shown = true) -> Box & {
        Box &box = m_boxes.emplace_back();
        box.kind = kind;
        box.design = design;
        box.fill = Color(fill);
        box.shown = shown;
        return box;
    };
    for (const DrawnLine &l : lines) {
        Box &line = add(Kind::Line, LineBox(l.x1, l.y1, l.x2, l.y2, l.width), l.color);
        line.lineWidth = l.width;
        line.vertical = l.x1 == l.x2;
    }

    // Cells start hidden and are added row by row, so cell i is box LineCount + i; for example,
    // cell 7 is at column 2, row 1, at 480 + 1920 = 2400, 720 + 960 = 1680.
    for (int i = 0; i < CellCount; ++i) {
        const int column = i % BoardColumns;
        const int row = i / BoardColumns;
        add(Kind::Cell, Twips(480 + 960 * column, 720 + 960 * row, 735, 735), 0xFFC0FF, false).index = i;
    }

    // Row by row, and along each row from the left: neighbours share their
    // border line, and the one painted later draws it.
    for (int level = 1; level <= LevelCount; ++level) {
        const int top = LadderTop(level - 1);
        const auto entry = [&](Kind kind, int left, int width, Bgr fill, const QString &text, const QString &tip) {
            Box &box = add(kind, Twips(left, top, width, 255), fill);
            box.level = level;
            box.text = text;
            box.tip = tip;
        };
        entry(Kind::Score, 5400, 615, Black, QStringLiteral("0"), tr("Total points for this level"));
        entry(Kind::Tries, 6000, 495, Black, QStringLiteral("0"), tr("Number of tries to complete this level"));
        entry(Kind::Level, 6600, 855, LevelColor(level), tr("Level %1").arg(level), LevelTip(level));
        for (int target = 1; target <= MarkersPerLevel; ++target) {
            Box &marker = add(Kind::Marker, Twips(MarkerLeft(target), top, 255, 255), Black, false);
            marker.level = level;
            marker.index = target;
        }
    }
    // The heading is added last, after every level, so it adds nothing to LadderBox's per-level
    // arithmetic.
    add(Kind::Heading, Twips(5400, 360, 1095, 255), Black).text = tr(" Score    Tries");

    // The widget covers exactly the union of its boxes; setZoom later measures every box from this
    // rectangle's top-left.
    for (const Box &box : m_boxes)
        m_design |= box.design;
    setGeometry(m_design);
    setZoom(1.0);
}

std::size_t Board::CellBox(int index) const
{
    // Valid for index 0..CellCount-1 only; there is no range check.
    return LineCount + std::size_t(index);
}

std::size_t Board::LadderBox(int level, Kind kind, int target) const
{
    // Skips the lines, the cells and the earlier levels; for level 2, target 3, this gives
    // LineCount + CellCount + BoxesPerLevel, and the marker is that plus 5.
    const std::size_t row = LineCount + CellCount + std::size_t(level - 1) * BoxesPerLevel;
    switch (kind) {
    case Kind::Score:
        return row;
    case Kind::Tries:
        return row + 1;
    case Kind::Level:
        return row + 2;
    default:
        return row + 2 + std::size_t(target);
    }
}

void Board::setZoom(qreal zoom)
{
    Zoomable::setZoom(zoom);
    // Subtracting the zoomed origin turns frame coordinates into this widget's own coordinates.
    const QPoint origin = Zoomed(m_design.topLeft(), zoom);
    for (Box &box : m_boxes) {
        box.placed = Zoomed(box.design, zoom).translated(-origin);
        if (box.kind != Kind::Line)
            continue;
        // Every line of one width stays equally wide, wherever the zoom puts it.
        const int thickness = ZoomedWidth(box.lineWidth, zoom);
        if (box.vertical)
            box.placed.setWidth(thickness);
        else
            box.placed.setHeight(thickness);
    }
    m_ladderFont = ZoomedFont(Font(Face::SansSerif, 8.25), zoom);
    m_headingFont = ZoomedFont(Font(Face::SansSerif, 8.25, false), zoom);
    // The update() below repaints everything, so the pending changed region is dropped.
    m_changed = QRegion();
    update();
}

void Board::Change(std::size_t index, bool shown, const QColor &fill, const QString &text)
{
    Box &box = m_boxes[index];
    // Skipping an unchanged box means no repaint and no accessibility event for it.
    if (box.shown == shown && box.fill == fill && box.text == text)
        return;
    const bool shownChanged = box.shown != shown;
    // A box that was hidden and stays hidden changes nothing on screen, so it is not repainted,
    // though its new fill and text are kept.
    const bool seen = box.shown || shown;
    box.shown = shown;
    box.fill = fill;
    box.text = text;
    if (seen) {
        m_changed += box.placed;
        update(box.placed);
    }
    // Notifies assistive tools only while one is listening, so the common case costs nothing.
    if (QAccessible::isActive())
        BoardAccessible::Changed(this, index, shownChanged);
}

void Board::setCell(int index, std::optional<QColor> color)
{
    const Box &cell = m_boxes[CellBox(index)];
    // Hiding keeps the old fill, so a cell hidden and later shown without a colour still has one.
    Change(CellBox(index), color.has_value(), color.value_or(cell.fill), cell.text);
}

bool Board::cellShown(int index) const
{
    return m_boxes[CellBox(index)].shown;
}

void Board::hideCells()
{
    for (int i = 0; i < CellCount; ++i)
        setCell(i, std::nullopt);
}

void Board::setMarker(int level, int target, std::optional<QColor> color)
{
    const std::size_t index = LadderBox(level, Kind::Marker, target);
    // Markers never carry text; only their fill and visibility change.
    Change(index, color.has_value(), color.value_or(m_boxes[index].fill), QString());
}

void Board::setScore(int level, const QString &text, const QColor &background)
{
    Change(LadderBox(level, Kind::Score), true, background, text);
}

void Board::setTries(int level, const QString &text, const QColor &background)
{
    Change(LadderBox(level, Kind::Tries), true, background, text);
}

void Board::paintNow()
{
    // Repaints synchronously instead of waiting for the event loop, and only the region still
    // waiting to be painted.
    if (!m_changed.isEmpty())
        repaint(m_changed);
}

QRect Board::cellArea() const
{
    // The first and last cells are opposite corners of the grid, so their union covers every cell.
    return m_boxes[CellBox(0)].placed.united(m_boxes[CellBox(CellCount - 1)].placed);
}

QString Board::ShownText(const Box &box)
{
    switch (box.kind) {
    case Kind::Score:
    case Kind::Tries:
        // Black on black until the level is tried or done.
        return box.fill == Qt::black ? QString() : box.text;
    case Kind::Marker:
        // A marker counts as cleared only while it is shown with a colour other than black.
        return box.shown && box.fill != Qt::black ? tr("cleared") : QString();
    default:
        return box.text;
    }
}

void Board::mousePressEvent(QMouseEvent *event)
{
    // Only shown cells are hit-tested; the first cell containing the point wins, and cells do not
    // overlap.
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < CellCount; ++i) {
        const Box &cell = m_boxes[CellBox(i)];
        if (cell.shown && cell.placed.contains(at)) {
            Q_EMIT cellPressed(i, event->timestamp());
            return;
        }
    }
    // Between the blocks the press is the frame's, as where nothing is drawn.
    event->ignore();
}

bool Board::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    // The box painted last is the one on top where two share a border.
    for (auto box = m_boxes.crbegin(); box != m_boxes.crend(); ++box) {
        if (box->shown && !box->tip.isEmpty() && box->placed.contains(help->pos())) {
            QToolTip::showText(help->globalPos(), box->tip, this, box->placed);
            return true;
        }
    }
    // No box with a tip is under the pointer, so any open tooltip goes away; the event still
    // counts as handled.
    QToolTip::hideText();
    event->ignore();
    return true;
}

void Board::paintEvent(QPaintEvent *event)
{
    const QRegion &region = event->region();
    const QRect bounds = region.boundingRect();
    // Whatever this paint covers is no longer pending, so paintNow will not paint it again.
    m_changed -= region;
    QPainter painter(this);
    for (const Box &box : m_boxes) {
        // The bounding-rect test is a cheap first check before the exact region test.
        if (box.shown && box.placed.intersects(bounds) && region.intersects(box.placed))
            PaintBox(painter, box);
    }
}

void Board::PaintBox(QPainter &painter, const Box &box) const
{
    // For lines the fill is the whole drawing: the rectangle is the line.
    painter.fillRect(box.placed, box.fill);
    if (box.kind == Kind::Line)
        return;
    const Caption caption = CaptionOf(box);
    // The heading is painted in yellow, with no sunken edge around it.
    if (box.kind == Kind::Heading) {
        painter.setFont(caption.font);
        painter.setPen(Color(Yellow));
        painter.drawText(caption.area, caption.flags, box.text);
        return;
    }
    if (!box.text.isEmpty()) {
        painter.setFont(caption.font);
        painter.setPen(Qt::black);
        painter.drawText(caption.area, caption.flags, box.text);
    }
    // The edge is drawn after the text, so it stays on top near the border.
    PaintSunkenEdge(painter, QRectF(box.placed), EdgeWidth(this, zoom()));
}

Board::Caption Board::CaptionOf(const Box &box) const
{
    if (box.kind == Kind::Heading)
        return {box.placed, m_headingFont, Qt::AlignLeft | TextFlags};
    // The caption is inset by twice the edge width, rounded up, so text stays off the sunken edge;
    // for example, an edge of 1.5 gives 3 pixels.
    const int margin = qCeil(2 * EdgeWidth(this, zoom()));
    return {box.placed.adjusted(margin, margin, -margin, -margin), m_ladderFont, Qt::AlignHCenter | TextFlags};
}

} // namespace zuppix::ui
