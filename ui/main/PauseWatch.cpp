// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/PauseWatch.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

#include <utility>

namespace zuppix::ui {

PauseWatch::PauseWatch(QMainWindow *window, QWidget *board, std::function<QRect()> boardArea)
    : QObject(window)
    , m_window(window)
    , m_board(board)
    , m_boardArea(std::move(boardArea))
{
    m_window->installEventFilter(this);
    m_board->installEventFilter(this);

    auto *pauseKey = new QShortcut(QKeySequence(Qt::Key_P), m_window);
    pauseKey->setAutoRepeat(false); // a held key pauses once, not on and off
    connect(pauseKey, &QShortcut::activated, this, [this] { Emit(PauseInput::PauseKey); });
    m_space = new QShortcut(QKeySequence(Qt::Key_Space), m_window);
    m_space->setAutoRepeat(false);
    m_space->setEnabled(false);
    connect(m_space, &QShortcut::activated, this, [this] { Emit(PauseInput::SpaceKey); });

    // An open menu holds the keyboard and covers the board: the player is not playing.
    for (QMenu *menu : m_window->menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        connect(menu, &QMenu::aboutToShow, this, [this] { Emit(PauseInput::FocusLost); });
}

void PauseWatch::setPaused(bool paused)
{
    m_space->setEnabled(paused);
}

void PauseWatch::Emit(PauseInput input)
{
    Q_EMIT this->input(input, game::Clock::now());
}

bool PauseWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::ActivationChange) {
        // Said once per change of state, however often Qt sends the event.
        const bool active = m_window->isActiveWindow();
        if (active != m_active) {
            m_active = active;
            Emit(active ? PauseInput::FocusBack : PauseInput::FocusLost);
        }
    } else if (watched == m_board && event->type() == QEvent::MouseButtonPress) {
        // Blocks take their own mouse-downs; what reaches the board itself fell between them.
        if (m_boardArea().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
            Emit(PauseInput::BoardClick);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zuppix::ui
