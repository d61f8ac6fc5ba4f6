// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/BoardAccessible.h"

#include "ui/main/Board.h"

#include <QPointer>
#include <QStringList>
#include <QWindow>

namespace zuppix::ui {

namespace {

using Kind = Board::Kind;

// One box of the board; it has no object of its own.
class BoxAccessible : public QAccessibleInterface
{
public:
    // box is an index into the board's boxes; it is at least LineCount, as BoardAccessible::child
    // builds it.
    BoxAccessible(Board *board, std::size_t box)
        : m_board(board)
        , m_box(box)
    {
    }

    // The QPointer clears itself when the board is destroyed, so every query made after that
    // returns empty values.
    bool isValid() const override { return m_board; }
    // A box is no QObject; its identity is its registered id alone.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_board ? m_board->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_board.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!m_board)
            return {};
        const Board::Box &box = m_board->boxes()[m_box];
        switch (t) {
        case QAccessible::Name:
            return Name(box);
        case QAccessible::Value:
            // The heading and level entries already say their text as their name, so they have no
            // separate value.
            return box.kind == Kind::Heading || box.kind == Kind::Level ? QString() : Board::ShownText(box);
        case QAccessible::Description:
            return box.tip;
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!m_board)
            return {};
        // Board boxes are in widget coordinates; accessibility wants screen coordinates.
        const QRect placed = m_board->boxes()[m_box].placed;
        return {m_board->mapToGlobal(placed.topLeft()), placed.size()};
    }

    QAccessible::Role role() const override
    {
        if (!m_board)
            return QAccessible::NoRole;
        switch (m_board->boxes()[m_box].kind) {
        case Kind::Cell:
            return QAccessible::Cell;
        case Kind::Marker:
            return QAccessible::Indicator;
        default:
            return QAccessible::StaticText;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A box is invisible when the board is gone, when the board is hidden, or when the box
        // itself is hidden.
        state.invisible = !m_board || !m_board->isVisible() || !m_board->boxes()[m_box].shown;
        return state;
    }

private:
    static QString Name(const Board::Box &box)
    {
        switch (box.kind) {
        case Kind::Cell:
            return Board::tr("Cell %1").arg(box.index + 1);
        case Kind::Score:
            return Board::tr("Level %1 score").arg(box.level);
        case Kind::Tries:
            return Board::tr("Level %1 tries").arg(box.level);
        case Kind::Marker:
            return Board::tr("Level %1 target %2").arg(box.level).arg(box.index);
        default:
            // The heading and level entries use their own text; trimming drops the heading's
            // leading and inner padding at the ends.
            return box.text.trimmed();
        }
    }

    QPointer<Board> m_board;
    std::size_t m_box;
};

} // namespace

// One child slot per non-line box, all 0 until first asked for, so interfaces are made lazily.
BoardAccessible::BoardAccessible(Board *board)
    : QAccessibleWidget(board, QAccessible::Grouping, Board::tr("Board"))
    , m_children(board->boxes().size() - Board::LineCount, 0)
{
}

BoardAccessible::~BoardAccessible()
{
    // Only ids that child() actually registered are released.
    for (QAccessible::Id id : m_children) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

Board *BoardAccessible::board() const
{
    return static_cast<Board *>(widget());
}

int BoardAccessible::childCount() const
{
    return int(m_children.size());
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Child index i stands for box LineCount + i; the id is kept, so the same interface is
    // returned each time.
    QAccessible::Id &id = m_children[std::size_t(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(
            new BoxAccessible(board(), Board::LineCount + std::size_t(index)));
    return QAccessible::accessibleInterface(id);
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Compares by registered id, so an interface that child() has not yet created matches no slot.
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child));
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i] == id)
            return int(i);
    }
    return -1;
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    const QPoint at = board()->mapFromGlobal(QPoint(x, y));
    const auto &boxes = board()->boxes();
    // The box painted last is the one on top where two share a border.
    for (std::size_t i = boxes.size(); i-- > Board::LineCount;) {
        if (boxes[i].shown && boxes[i].placed.contains(at))
            return child(int(i - Board::LineCount));
    }
    return nullptr;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Description)
        return QAccessibleWidget::text(t);
    // What a screen reader says of the board as a whole: the blocks up now.
    QStringList cells;
    // Cells are listed 1-based in board order; for example, cells 0 and 6 shown give "Blocks shown
    // in cells 1, 7".
    for (const Board::Box &box : board()->boxes()) {
        if (box.kind == Kind::Cell && box.shown)
            cells.append(QString::number(box.index + 1));
    }
    return cells.isEmpty() ? Board::tr("No block shown")
                           : Board::tr("Blocks shown in cells %1").arg(cells.join(QStringLiteral(", ")));
}

QAccessibleInterface *BoardAccessible::Factory(const QString &, QObject *object)
{
    // Any other object gets nullptr, so Qt goes on to its other factories.
    if (auto *board = qobject_cast<Board *>(object))
        return new BoardAccessible(board);
    return nullptr;
}

void BoardAccessible::Changed(Board *board, std::size_t box, bool shownChanged)
{
    // Lines are not children, so their changes are not reported.
    if (box < Board::LineCount)
        return;
    const int child = int(box - Board::LineCount);
    // A visibility change is reported as show or hide; any other change is reported as a new
    // value, the same text the Value query returns.
    if (shownChanged) {
        QAccessibleEvent event(board, board->boxes()[box].shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleValueChangeEvent event(board, Board::ShownText(board->boxes()[box]));
        event.setChild(child);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace zuppix::ui
