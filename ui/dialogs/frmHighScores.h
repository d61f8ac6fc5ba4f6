// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/HighScores.h"
#include "ui/dialogs/GameDialog.h"

class QListWidget;

namespace zuppix {
class GameController;
}

namespace zuppix::ui {

class Button;
class Image;
class ImageStore;
class Label;
class Shape;
struct Session;

// One difficulty's top ten at a time, and the reset of that table or of all
// three, which takes Clear, then All Levels or Selected, then Confirm.
class frmHighScores : public GameDialog
{
    Q_OBJECT
public:
    frmHighScores(QWidget *parent, GameController &game, Session &session, ImageStore &store);
    ~frmHighScores() override;

    void Form_Load();
    // Buttons and level caption for ViewLevel, then the lists. The main
    // window also runs it when a game is won behind this window.
    void LevelSelect();
    void LoadScores();
    // Resets the tables ClearWhich names and writes the file.
    void ResetTables();

    void cmdBeginner_Click();
    void cmdIntermediate_Click();
    void cmdMaster_Click();
    void cmdClear_Click();
    void cmdAllLevels_Click();
    void cmdSelected_Click();
    void cmdConfirm_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

    Shape *Shape1 = nullptr; // the panel behind the title
    Label *lblTitle = nullptr;
    Image *imgIcon = nullptr;
    Shape *Shape2 = nullptr; // the panel behind lblLevel
    Label *lblLevel = nullptr;
    Label *Label1 = nullptr; // the Rank, Name and Score headings
    QListWidget *lstRank = nullptr;
    QListWidget *lstNames = nullptr;
    QListWidget *lstScores = nullptr;
    Button *cmdBeginner = nullptr;
    Button *cmdIntermediate = nullptr;
    Button *cmdMaster = nullptr;
    Button *cmdAllLevels = nullptr;
    Button *cmdClear = nullptr;
    Button *cmdSelected = nullptr;
    Button *cmdConfirm = nullptr;
    Button *cmdClose = nullptr;
    Button *cmdCancel = nullptr;

private:
    void SpaceHeadings();
    void ChooseLevel(Difficulty level);
    void ChooseReset(ResetScope scope);

    GameController &m_game; // the tables read and reset through it
    Session &m_session;
};

} // namespace zuppix::ui
