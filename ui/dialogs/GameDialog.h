// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/Zoom.h"

#include <QDialog>

class QLabel;

namespace zuppix::ui {

class IconAnimation;
class ImageStore;

// A modal window of the game. No button answers Enter or Esc: the player
// closes it with its own buttons or the title bar (About alone closes on
// them). Each one carries the animated emblem, whose two timers it hands on.
class GameDialog : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    void tmrIcon_Timer();
    void tmrIconWait_Timer();
    IconAnimation &iconAnimation() const { return *m_iconAnimation; }

protected:
    // The title, the program's icon, and a title bar with a system menu and a
    // close box, plus the extra hints given.
    void SetUpWindow(const QString &title, Qt::WindowFlags extra = {});
    // Puts the window at a fixed place from the top left of its opener's screen.
    void PlaceOnScreen(const QRect &geometry);

    // How To Play and Scoring share their frame: a title bar with a maximise
    // box, black, one size and one place. Begin before the controls are
    // made; it gives the zoom they open at. End after them: the emblem runs
    // from creation with its counter at 0 (frame 1 shows first), and the
    // scene takes the controls.
    ZoomChoice BeginInfoWindow(const QString &title);
    void EndInfoWindow(ImageStore &store, QLabel *emblem, ZoomChoice zoom);

    void keyPressEvent(QKeyEvent *event) override;

    IconAnimation *m_iconAnimation = nullptr;
};

} // namespace zuppix::ui
