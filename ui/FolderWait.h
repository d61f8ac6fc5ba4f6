// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace zuppix {
class GameController;
}

namespace zuppix::ui {

// While a change of the data files waits for another copy of the game, a
// note says so with a button that stops the wait. The note is a window of its
// own over whichever window is in front, and holds nothing up: the game
// plays on behind it. A start-up that waited and then failed is told here too.
class FolderWait : public QObject
{
    Q_OBJECT
public:
    FolderWait(GameController &game, QWidget *window);
    ~FolderWait() override;

    // The note while it is up, else null.
    QMessageBox *note() const;

private:
    void Show(const FileResult &busy);
    void Hide();
    void Prepared(const FileResult &result);

    GameController &m_game;
    QWidget *m_window;
    QPointer<QMessageBox> m_note;
};

} // namespace zuppix::ui
