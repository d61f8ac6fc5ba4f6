// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogs/GameDialog.h"

#include <QString>
#include <QTimer>

namespace zuppix::ui {

class Button;
class Image;
class ImageStore;
class Label;
class Shape;

// How To Play: the rules and the menus in one help text, and a blinking
// "Good Luck!".
class frmHowToPlay : public GameDialog
{
    Q_OBJECT
public:
    frmHowToPlay(QWidget *parent, ImageStore &store);
    ~frmHowToPlay() override;

    // The 23 lines joined by CR LF, without a line end after the last.
    static QString HelpText();

    void Form_Load();
    void tmrBlink_Timer();
    void cmdClose_Click();

    bool goodLuckOn() const { return m_goodLuckOn; }

    Shape *Shape1 = nullptr; // the panel behind the header
    Label *lblHeader = nullptr;
    Image *Image1 = nullptr; // the emblem
    Label *lblData = nullptr;
    Label *Label1 = nullptr; // the blinking "Good Luck!"
    Button *cmdClose = nullptr;
    QTimer tmrBlink;

private:
    bool m_goodLuckOn = true;
};

} // namespace zuppix::ui
