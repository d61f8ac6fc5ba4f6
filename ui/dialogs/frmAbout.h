// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/ImageStore.h"
#include "ui/dialogs/GameDialog.h"

#include <QString>
#include <QTimer>

#include <array>

namespace zuppix {
class SoundPlayer;
}

namespace zuppix::ui {

class Button;
class Image;
class Label;
class Line;
class Scene;
class Shape;

// The About window: title, version, the duck and the web link, its
// animations drawn from the image store. Unlike the other windows it closes
// on Enter and Esc, and it is gone once closed.
class frmAbout : public GameDialog
{
    Q_OBJECT
public:
    frmAbout(QWidget *parent, ImageStore &store, SoundPlayer &sound);
    ~frmAbout() override;

    // Opens the window modally and maximised, at the zoom of its parent;
    // returns once the player has closed it.
    static void ShowModal(QWidget *parent, ImageStore &store, SoundPlayer &sound);

    static QString ProgramTitle();
    // "Version 2.3.1": major, minor and revision without leading zeros.
    static QString VersionText();

    void Form_Load();
    // Takes the zoom of the main window (shown maximised, it fits like it).
    void FollowZoom();
    void cmdClose_Click();
    void lblVisitSite_Click();
    void imgDuck_Click();
    void imgClickMe_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    qint16 duckFrame() const { return m_duckFrame; }
    bool clickMeOn() const { return m_clickMeOn; }

    Shape *Shape1 = nullptr; // the panel behind the title and version
    Label *lblTitle = nullptr;
    Label *lblVersion = nullptr;
    Label *lblDisclaimer = nullptr;
    Image *Image1 = nullptr; // the emblem
    Line *Line1 = nullptr;   // the light double line under the title
    Line *Line2 = nullptr;   // the red line on its top edge
    Image *imgDuck = nullptr;
    Image *imgClickMe = nullptr;
    Label *lblVisit = nullptr;
    Label *lblVisitSite = nullptr;
    Button *cmdClose = nullptr;
    QTimer Timer1; // the duck's frames
    QTimer Timer2; // the click-me blink

public Q_SLOTS:
    // Esc and the title bar's close box end here too.
    void reject() override;

protected:
    // A fixed dialog border: the restored window keeps its designed size,
    // which a maximised one must be free to leave.
    void changeEvent(QEvent *event) override;
    // Enter presses Close and Esc closes, as in any dialog.
    void keyPressEvent(QKeyEvent *event) override;

private:
    ImageStore &m_store;
    SoundPlayer &m_sound;
    static QSize Design();

    Scene *m_scene = nullptr;
    QSize m_restoredSize;
    qint16 m_duckFrame = -1;
    bool m_clickMeOn = true;
};

} // namespace zuppix::ui
