// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleWidget>

#include <cstddef>
#include <vector>

namespace zuppix::ui {

class Board;

// The painted board as screen readers see it: each cell, ladder entry, marker
// and the ladder's heading is a child, named as the player would call it, with
// what it shows as its value (a score, a number of tries, a cleared target).
// Hidden cells and markers are invisible children.
class BoardAccessible : public QAccessibleWidget
{
public:
    explicit BoardAccessible(Board *board);
    ~BoardAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;

    // Installed once for every board.
    static QAccessibleInterface *Factory(const QString &key, QObject *object);
    // Tells an assistive tool that a box of the board changed.
    static void Changed(Board *board, std::size_t box, bool shownChanged);

private:
    Board *board() const;

    mutable std::vector<QAccessible::Id> m_children; // registered as first asked for; 0: not yet
};

} // namespace zuppix::ui
