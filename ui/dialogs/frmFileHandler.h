// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/RecordFormat.h"
#include "ui/dialogs/GameDialog.h"

#include <QTimer>

#include <array>

namespace zuppix {
class GameController;
}

class QAction;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;

namespace zuppix::ui {

class Button;
class Image;
class ImageStore;
class Label;
class Shape;
// What the File Handler is opened for.
enum class FileMode {
    Save, // name a game to save
    Load, // pick a saved game to load or delete
};

// Names a game to save, or picks a saved game to load or delete, as its
// mode says; the clickable area beside the staircase and File, Exit
// run the main action: cancel, save or load. A save and a load go through the
// game controller, a load only once the whole file has been read and
// checked. exec() gives Accepted when either completed.
class frmFileHandler : public GameDialog
{
    Q_OBJECT
public:
    frmFileHandler(QWidget *parent, GameController &game, FileMode mode, ImageStore &store);
    ~frmFileHandler() override;

    void Form_Load();
    void txtFileName_Change();
    void lstFiles_Click();
    void cmdClear_Click();
    void cmdDelete_Click();
    void cmdConfirm_Click();
    void cmdCancel_Click();
    void lblCover_Click();
    void mnuExit_Click();
    void cmdExit_Click();
    void tmrUnload_Timer();
    // All fifteen squares black.
    void ClearGrid();

    bool fileChosen() const { return m_fileChosen; }
    // A save or a load completed: the window closes shortly, accepted.
    bool completed() const { return m_completed; }
    // Closing the window after a completed save or load still accepts it.
    void reject() override;

    QMenuBar *menuBar = nullptr;
    QMenu *mnuFile = nullptr;
    QAction *mnuExit = nullptr;

    Label *lbls = nullptr;   // the title "Zuppix File Handler"
    Shape *Shape1 = nullptr; // the panel behind the title and emblem
    Image *image1 = nullptr; // the emblem
    Label *lblFileName = nullptr;
    QLineEdit *txtFileName = nullptr;
    Label *lblHeader = nullptr;
    QListWidget *lstFiles = nullptr;
    std::array<Label *, 15> lblSelect {};
    Label *Label1 = nullptr; // "Click Here To" over lblMsg
    Label *lblMsg = nullptr;
    Label *lblCover = nullptr;
    Shape *Shape2 = nullptr; // the panel behind "File Selected" and lblFile
    Label *lblFileSelected = nullptr;
    Label *lblFile = nullptr;
    Button *cmdDelete = nullptr;
    Button *cmdClear = nullptr;
    Button *cmdConfirm = nullptr;
    Button *cmdCancel = nullptr;
    Button *cmdExit = nullptr;
    QTimer tmrUnload;

private:
    void CreateControls(QWidget *client);
    void SquareFrame(int frame);
    // The list refilled from FileNames; nothing is picked.
    void FillList();
    // The list as FileNames now stand, keeping the picked entry when it is
    // still there.
    void ShowNames();
    // The save done, or waiting for another copy of the game; SaveDone
    // tells how a save went.
    bool Save(const QString &name);
    bool SaveDone(const FileResult &saved);
    void WaitedSaveDone(const FileResult &saved);
    // What follows a save or a load that is over: the window closes, or stays for another choice.
    void Finish(bool completed);
    bool Load(const QString &name);
    void Warn(const QString &message);

    GameController &m_game;
    const FileMode m_mode;
    bool m_fileChosen = false;
    bool m_completed = false;
    // Delete was pressed once: Confirm deletes, Cancel does not.
    bool m_confirmingDelete = false;
    // A save waits for another copy of the game: nothing else is done here meanwhile.
    bool m_saving = false;
};

} // namespace zuppix::ui
