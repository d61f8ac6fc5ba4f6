// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmHowToPlay.h"

#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Shape.h"

#include <QStringList>

namespace zuppix::ui {

frmHowToPlay::frmHowToPlay(QWidget *parent, ImageStore &store)
    : GameDialog(parent)
{
    // The zoom choice taken here goes back to EndInfoWindow together with the store and the
    // emblem, so it must be kept through all the widget set-up in between.
    const ZoomChoice zoom = BeginInfoWindow(tr("How To Play Zuppix"));

    // The widgets are made between BeginInfoWindow and EndInfoWindow. The blink timer starts only
    // after that, and Form_Load runs last, so the help text and the blink flag are set before the
    // caller can show the window.
    Shape1 = new Shape(this, Twips(4440, 240, 2895, 1095), Color(0x000080));
    lblHeader = new Label(this, Twips(4560, 360, 2535, 255), tr("How To Play Zuppix"),
                          {Color(0x0000FF), std::nullopt, Font(Face::Serif, 12), true, false});
    Image1 = new Image(this, Twips(5640, 720, 480, 480), false);
    Image1->setPixmap(ImageStore::ProgramIcon());
    lblData = new Label(this, Twips(2520, 1680, 7815, 5775), {},
                        {Color(0xC0C0C0), std::nullopt, Font(Face::Serif, 9.75), false, false});
    Label1 = new Label(this, Twips(2760, 7800, 1815, 495), tr("Good Luck!"),
                       {Color(0x00FFFF), std::nullopt, Font(Face::SansSerif, 13.5), false, false});
    cmdClose = new Button(this, Twips(5400, 7800, 1215, 495), tr("Close"), Font(Face::Serif, 9.75), Color(0x0000FF));
    connect(cmdClose, &QPushButton::clicked, this, &frmHowToPlay::cmdClose_Click);

    EndInfoWindow(store, Image1, zoom);

    // The timer ticks every 500 ms from construction on. Nothing here stops it, and as a member
    // QTimer it ends with the dialog object.
    tmrBlink.setInterval(500);
    connect(&tmrBlink, &QTimer::timeout, this, &frmHowToPlay::tmrBlink_Timer);
    tmrBlink.start();

    Form_Load();
}

frmHowToPlay::~frmHowToPlay() = default;

// Each line is a separate tr() string so it is translated on its own. The empty QString entries
// become the blank lines between paragraphs.
QString frmHowToPlay::HelpText()
{
    const QStringList lines = {
        tr("o Each new game begins at level 1."),
        tr("    You proceed through the levels by clicking on each levels targets."),
        QString(),
        tr("    Level 1 has 15 targets, level 2 has 14, ... level 15 has 1 target."),
        tr("    As you progress through each level, the difficulty increases."),
        QString(),
        tr("o Zuppix pauses play after you complete each level."),
        tr("    The score and number of tries to complete the level are displayed ."),
        tr("    Click Continue to restart the next level. Play will resume in 3 seconds."),
        QString(),
        tr("o Target markers are displayed for each target eliminated at each level."),
        QString(),
        tr("o If you lose on any given level, you have the opportunity to Repeat the"),
        tr("    level or Restart a new game."),
        QString(),
        tr("o You may choose to Save the game in play by selecting Save Game from the"),
        tr("    Game Menu. The player will be required to enter a name in which to save"),
        tr("    the game, or select a saved game to overwrite. Only completed levels will"),
        tr("    be saved."),
        QString(),
        tr("o You may choose to Load the saved game by selecting Load Game from the"),
        tr("    Game Menu. The player will be required to select the game to load."),
        tr("    Game play will start from where the saved game left off."),
    };
    return lines.join(QStringLiteral("\r\n"));
}

void frmHowToPlay::Form_Load()
{
    // Resetting the flag means the first tick after loading starts from the on state, whatever an
    // earlier tick left behind.
    m_goodLuckOn = true;
    // The constructor gives lblData an empty text, so the help text arrives only here.
    lblData->setText(HelpText());
    // Already running from creation; enabling it again changes nothing.
    if (!m_iconAnimation->tmrIcon().isActive())
        m_iconAnimation->tmrIcon().start();
}

void frmHowToPlay::tmrBlink_Timer()
{
    // Blink is given the flag and the label on every tick, and goodLuckOn() reports the same
    // member.
    Blink(m_goodLuckOn, Label1);
}

void frmHowToPlay::cmdClose_Click()
{
    close();
}

} // namespace zuppix::ui
