// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/FolderWait.h"

#include "control/GameController.h"
#include "ui/FileMessages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zuppix::ui {

FolderWait::FolderWait(GameController &game, QWidget *window)
    : QObject(window)
    , m_game(game)
    , m_window(window)
{
    connect(&game, &GameController::folderWaitBegan, this, &FolderWait::Show);
    connect(&game, &GameController::folderWaitEnded, this, &FolderWait::Hide);
    connect(&game, &GameController::folderPrepared, this, &FolderWait::Prepared);
}

FolderWait::~FolderWait()
{
    Hide();
}

QMessageBox *FolderWait::note() const
{
    return m_note;
}

void FolderWait::Show(const FileResult &busy)
{
    Hide();
    // Over the window in front, so that a modal one (the save's) leaves its button usable.
    QWidget *over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
    auto *note = new QMessageBox(QMessageBox::Information, tr("Zuppix"), WaitMessage(busy), QMessageBox::NoButton,
                                 over);
    note->setObjectName(QStringLiteral("msgWait"));
    note->setAttribute(Qt::WA_DeleteOnClose);
    note->setWindowModality(Qt::NonModal);
    QPushButton *stop = note->addButton(StopWaitingText(), QMessageBox::RejectRole);
    stop->setObjectName(QStringLiteral("cmdStopWaiting"));
    // The button, Esc and the close box all give up the wait.
    connect(note, &QDialog::finished, &m_game, &GameController::StopWaiting);
    m_note = note;
    note->show();
}

void FolderWait::Hide()
{
    if (!m_note)
        return;
    // The wait is over: the note goes without being the player's giving up.
    // Hidden, not closed: a message box may refuse to close.
    disconnect(m_note, &QDialog::finished, &m_game, &GameController::StopWaiting);
    m_note->hide();
    m_note->deleteLater();
    m_note = nullptr;
}

void FolderWait::Prepared(const FileResult &result)
{
    // The player who stopped waiting knows what they chose.
    if (!result.ok && result.problem != FileProblem::LockWaitStopped)
        QMessageBox::warning(m_window, tr("Zuppix"), FailureMessage(result));
}

} // namespace zuppix::ui
