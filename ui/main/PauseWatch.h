// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"
#include "game/Phase.h"

#include <QObject>
#include <QRect>

#include <functional>

class QMainWindow;
class QShortcut;
class QWidget;

namespace zuppix::ui {

// Hands the game what may pause or resume it, from the main window: the
// window losing or regaining the active state (another program, one of its
// own windows, minimising), one of its menus opening, P, Space, and a
// mouse-down on the board where no block is.
class PauseWatch : public QObject
{
    Q_OBJECT
public:
    // boardArea gives the board's rectangle in board's coordinates.
    PauseWatch(QMainWindow *window, QWidget *board, std::function<QRect()> boardArea);

    // Space resumes only a paused game; otherwise it stays the key that
    // presses the focused button.
    void setPaused(bool paused);

Q_SIGNALS:
    void input(zuppix::PauseInput input, zuppix::game::Clock::time_point at);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Emit(PauseInput input);

    QMainWindow *m_window;
    QWidget *m_board;
    std::function<QRect()> m_boardArea;
    QShortcut *m_space = nullptr;
    bool m_active = false;
};

} // namespace zuppix::ui
