// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmFileHandler.h"

#include "control/GameController.h"
#include "storage/SavedGames.h"
#include "ui/FileMessages.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Painting.h"
#include "ui/widgets/Shape.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>

#include <utility>

namespace zuppix::ui {

namespace {

using namespace Colors;

constexpr int SquareCount = 15;

} // namespace

frmFileHandler::frmFileHandler(QWidget *parent, GameController &game, FileMode mode, ImageStore &store)
    : GameDialog(parent)
    , m_game(game)
    , m_mode(mode)
{
    SetUpWindow(tr("Zuppix File Handler"));

    // A dialog has no menu bar of its own: this one sits above the black area
    // that holds the controls, and keeps the standard look.
    menuBar = new QMenuBar(this);
    mnuFile = menuBar->addMenu(tr("&File"));
    mnuExit = mnuFile->addAction(tr("E&xit"), this, &frmFileHandler::mnuExit_Click);
    const int menuHeight = menuBar->sizeHint().height();
    const QSize design = TwipsSize(11880, 8310);
    const ZoomChoice zoom = SecondaryZoom(parent, design, menuHeight);
    const QSize clientSize = Zoomed(design, zoom.factor);
    menuBar->setGeometry(0, 0, clientSize.width(), menuHeight);

    auto *client = new QWidget(this);
    PaintBlack(client);
    client->setGeometry(0, menuHeight, clientSize.width(), clientSize.height());
    CreateControls(client);

    new Scene(client, design, ZoomChoice::Factor(zoom.factor));
    // The black area below the menu bar is the one placed from the screen's corner.
    PlaceOnScreen(QRect(Zoomed(Twips(60, 630), zoom.factor) - QPoint(0, menuHeight),
                        QSize(clientSize.width(), menuHeight + clientSize.height())));

    tmrUnload.setInterval(250);
    connect(&tmrUnload, &QTimer::timeout, this, &frmFileHandler::tmrUnload_Timer);

    connect(&game, &GameController::gameSaved, this, &frmFileHandler::WaitedSaveDone);

    m_iconAnimation = new IconAnimation(this, store, image1, -1);
    connect(m_iconAnimation, &IconAnimation::frameShown, this, &frmFileHandler::SquareFrame);
    connect(m_iconAnimation, &IconAnimation::pauseEnded, this, &frmFileHandler::ClearGrid);

    Form_Load();
}

frmFileHandler::~frmFileHandler() = default;

void frmFileHandler::CreateControls(QWidget *client)
{
    const QFont large = Font(Face::SansSerif, 12);
    const QFont buttonFont = Font(Face::SansSerif, 9.75);

    lbls = new Label(client, Twips(4680, 360, 2655, 255), tr("Zuppix File Handler"),
                     {Color(Red), Color(Black), Font(Face::Serif, 12), true, false});
    Shape1 = new Shape(client, Twips(4680, 240, 2655, 1095), Color(DarkRed));
    image1 = new Image(client, Twips(5760, 720, 480, 480), false);
    image1->setPixmap(ImageStore::ProgramIcon());

    lblFileName = new Label(client, Twips(1440, 2040, 3855, 375), tr("Click here and type a File Name"),
                            {Color(MidRed), Color(Black), large, true, false});
    lblFileName->hide();
    txtFileName = new QLineEdit(client);
    txtFileName->setGeometry(Twips(1440, 2400, 3855, 495));
    txtFileName->setFont(large);
    txtFileName->setAlignment(Qt::AlignCenter);
    QPalette textPalette = txtFileName->palette();
    textPalette.setColor(QPalette::Base, Color(Black));
    textPalette.setColor(QPalette::Text, Color(Red));
    // The frame is drawn from the window colour; on black it would vanish and
    // leave nowhere visible to type.
    textPalette.setColor(QPalette::Window, Color(0xC0C0C0));
    txtFileName->setPalette(textPalette);
    txtFileName->hide();
    connect(txtFileName, &QLineEdit::textChanged, this, &frmFileHandler::txtFileName_Change);

    lblHeader = new Label(client, Twips(1440, 3000, 3855, 495), {}, {Color(White), Color(MidRed), large, true, true});
    lstFiles = new QListWidget(client);
    lstFiles->setGeometry(Twips(1440, 3480, 3855, 2760));
    lstFiles->setFont(large);
    QPalette listPalette = lstFiles->palette();
    listPalette.setColor(QPalette::Base, Color(LightGrey));
    listPalette.setColor(QPalette::Text, Color(MidRed));
    lstFiles->setPalette(listPalette);
    lstFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    // A pick by mouse or arrow key changes the selection; a click on the
    // entry already picked chooses it again after Clear.
    connect(lstFiles, &QListWidget::itemSelectionChanged, this, [this] {
        if (!lstFiles->selectedItems().isEmpty())
            lstFiles_Click();
    });
    connect(lstFiles, &QListWidget::itemClicked, this, &frmFileHandler::lstFiles_Click);

    // The staircase: rows of 5, 4, 3, 2 and 1 squares from the top left.
    int index = 0;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column <= 4 - row; ++column) {
            lblSelect[index++] = new Label(client, Twips(7440 + 480 * column, 2400 + 480 * row, 375, 375), {},
                                           {Color(Black), Color(Black), large, false, true});
        }
    }

    Label1 = new Label(client, Twips(8400, 3960, 1215, 255), tr("Click Here To"),
                       {Color(Yellow), Color(Black), Font(Face::SansSerif, 8.25), true, false});
    lblMsg = new Label(client, Twips(8160, 4320, 1575, 375), {}, {Color(Yellow), Color(Black), large, true, false});
    // Over the squares and the words, so that a click anywhere there lands here.
    lblCover = new Label(client, Twips(7200, 2160, 3255, 2655));
    lblCover->setTransparent();
    lblCover->raise();
    connect(lblCover, &Label::clicked, this, &frmFileHandler::lblCover_Click);

    Shape2 = new Shape(client, Twips(6000, 5040, 4575, 1215), Color(Red));
    lblFileSelected = new Label(client, Twips(6720, 5160, 3015, 375), tr("File Selected"),
                                {Color(Olive), Color(Black), buttonFont, true, false});
    lblFile = new Label(client, Twips(6120, 5640, 4335, 495), {},
                        {Color(Red), std::nullopt, Font(Face::SansSerif, 18, false), true, false});

    cmdDelete = new Button(client, Twips(6360, 6360, 1935, 495), tr("Delete "), buttonFont);
    cmdDelete->setToolTip(tr("Click to delete the File Selected"));
    cmdDelete->hide();
    cmdClear = new Button(client, Twips(8280, 6360, 1935, 495), tr("Clear"), buttonFont);
    cmdClear->setToolTip(tr("Click to clear selected file"));
    cmdConfirm = new Button(client, Twips(6360, 6840, 1935, 495), tr("Confirm"), buttonFont);
    cmdConfirm->hide();
    cmdCancel = new Button(client, Twips(8280, 6840, 1935, 495), tr("Cancel"), buttonFont);
    cmdCancel->hide();
    cmdExit = new Button(client, Twips(120, 120, 975, 375), QStringLiteral("cmdExit"), font());
    cmdExit->hide();
    connect(cmdDelete, &QPushButton::clicked, this, &frmFileHandler::cmdDelete_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmFileHandler::cmdClear_Click);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmFileHandler::cmdConfirm_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFileHandler::cmdCancel_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmFileHandler::cmdExit_Click);

    setTabOrder(cmdDelete, lstFiles);
    setTabOrder(lstFiles, cmdClear);
    setTabOrder(cmdClear, txtFileName);
    setTabOrder(txtFileName, cmdExit);
    setTabOrder(cmdExit, cmdConfirm);
    setTabOrder(cmdConfirm, cmdCancel);
}

void frmFileHandler::Form_Load()
{
    m_iconAnimation->setIconFrame(-1);
    ClearGrid();
    m_fileChosen = false;

    if (m_mode == FileMode::Load) {
        lblHeader->setText(tr("Load A Game"));
    } else {
        lblHeader->setText(tr("Save A Game"));
        lblFileName->show();
        txtFileName->show();
    }

    lblFile->clear();
    lblMsg->setText(tr("Cancel"));
    cmdDelete->hide();
    cmdClear->hide();
    tmrUnload.stop();

    if (const FileResult read = m_game.ReadSavedGames(); !read.ok)
        Warn(FailureMessage(read));
    FillList();

    m_iconAnimation->tmrIcon().start();
    lstFiles->setFocus();
}

void frmFileHandler::txtFileName_Change()
{
    lblFile->setText(txtFileName->text());
    lblMsg->setText(tr("Save Game"));
    cmdClear->show();
    m_fileChosen = true;
}

void frmFileHandler::lstFiles_Click()
{
    const int row = lstFiles->currentRow();
    if (row < 0 || row >= m_game.savedGames().fileNames().size())
        return;
    lblFile->setText(m_game.savedGames().fileNames().at(row));
    cmdClear->show();
    m_fileChosen = true;
    if (m_mode == FileMode::Load) {
        cmdDelete->show();
        lblMsg->setText(tr("Load Game"));
    } else {
        // Saving under a listed name replaces that game.
        lblMsg->setText(tr("Save Game"));
    }
}

void frmFileHandler::cmdClear_Click()
{
    lblFile->clear();
    cmdClear->hide();
    cmdDelete->hide();
    lblMsg->setText(tr("Cancel"));
    // Emptying a box that held text runs its change handler, which shows
    // "Save Game" and Clear again with the chosen name still empty.
    if (m_mode == FileMode::Save)
        txtFileName->clear();
    m_fileChosen = false;
    ClearGrid();
}

void frmFileHandler::cmdDelete_Click()
{
    if (m_saving)
        return;
    if (!m_confirmingDelete) {
        // First stage: nothing goes before Confirm.
        m_confirmingDelete = true;
        cmdClear->setEnabled(false);
        cmdDelete->setEnabled(false);
        cmdConfirm->show();
        cmdCancel->show();
        return;
    }

    m_confirmingDelete = false;
    const FileResult deleted = m_game.DeleteSavedGame(lblFile->text());
    // The list shows the table as it now stands, whatever happened.
    FillList();
    if (!deleted.ok)
        Warn(FailureMessage(deleted));
    lblFile->clear();
    cmdDelete->hide();
    cmdDelete->setEnabled(true);
    cmdClear->hide();
    cmdClear->setEnabled(true);
    lblMsg->setText(tr("Cancel"));
    m_fileChosen = false;
    ClearGrid();
}

void frmFileHandler::cmdConfirm_Click()
{
    cmdCancel->hide();
    cmdConfirm->hide();
    // The second stage of Delete: the name chosen now is the one that goes.
    cmdDelete_Click();
}

void frmFileHandler::cmdCancel_Click()
{
    cmdCancel->hide();
    cmdConfirm->hide();
    m_confirmingDelete = false;
    cmdDelete->setEnabled(true);
    cmdClear->setEnabled(true);
}

void frmFileHandler::lblCover_Click()
{
    cmdExit_Click();
}

void frmFileHandler::mnuExit_Click()
{
    cmdExit_Click();
}

void frmFileHandler::cmdExit_Click()
{
    if (m_saving)
        return;
    const QString name = lblFile->text();
    if (name.isEmpty()) {
        reject();
        return;
    }

    m_completed = m_mode == FileMode::Load ? Load(name) : Save(name);
    if (!m_saving)
        Finish(m_completed);
}

void frmFileHandler::Finish(bool completed)
{
    m_completed = completed;
    if (m_completed) {
        // The window stays open and usable until the first tick.
        tmrUnload.start();
        return;
    }
    // A refused save or load leaves the window as it was, so the player can
    // choose again, except when no save of this game is allowed any more (it
    // has been won meanwhile).
    if (m_mode == FileMode::Save && m_game.SaveProblem())
        reject();
}

bool frmFileHandler::Save(const QString &name)
{
    const FileResult saved = m_game.SaveGame(name);
    if (saved.problem == FileProblem::LockWaiting) {
        m_saving = true;
        return false;
    }
    return SaveDone(saved);
}

void frmFileHandler::WaitedSaveDone(const FileResult &saved)
{
    if (std::exchange(m_saving, false))
        Finish(SaveDone(saved));
}

bool frmFileHandler::SaveDone(const FileResult &saved)
{
    if (saved.problem == FileProblem::LockWaitStopped) {
        Warn(NotSavedMessage(saved));
        return false;
    }
    if (!saved.ok) {
        // The window stays open: its list must show the table as it now stands.
        ShowNames();
        Warn(FailureMessage(saved));
        return false;
    }
    // What was under the name and could not simply be replaced is told once.
    if (const QString kept = KeptMessage(saved); !kept.isEmpty())
        QMessageBox::information(this, tr("Zuppix"), kept);
    // The window closes shortly; the list keeps showing what it showed.
    return true;
}

bool frmFileHandler::Load(const QString &name)
{
    // The whole file is read and checked before anything on the main window
    // changes, so a damaged game leaves the game in progress as it was.
    const GameController::Loaded loaded = m_game.LoadSavedGame(name);
    if (!loaded.read.ok)
        Warn(FailureMessage(loaded.read));
    return loaded.loaded;
}

void frmFileHandler::reject()
{
    // Leaving gives a waiting save up, and the player is told it was not made.
    if (m_saving)
        m_game.StopWaiting();
    if (m_completed) {
        tmrUnload.stop();
        accept();
        return;
    }
    GameDialog::reject();
}

void frmFileHandler::ShowNames()
{
    QStringList shown;
    for (int i = 0; i < lstFiles->count(); ++i)
        shown.append(lstFiles->item(i)->text());
    if (shown != m_game.savedGames().fileNames())
        FillList();
}

void frmFileHandler::FillList()
{
    // A refill is no pick: the list's selection handler must not run.
    const QSignalBlocker quiet(lstFiles);
    lstFiles->clear();
    lstFiles->addItems(m_game.savedGames().fileNames());
}

void frmFileHandler::tmrUnload_Timer()
{
    if (!tmrUnload.isActive())
        return;
    tmrUnload.stop();
    accept();
}

void frmFileHandler::SquareFrame(int frame)
{
    if (m_fileChosen && frame >= 0 && frame < SquareCount)
        lblSelect[frame]->setBackground(Color(StepColor(frame)));
}

void frmFileHandler::ClearGrid()
{
    for (Label *square : lblSelect)
        square->setBackground(Color(Black));
}

void frmFileHandler::Warn(const QString &message)
{
    QMessageBox::warning(isVisible() ? static_cast<QWidget *>(this) : parentWidget(), tr("Zuppix"), message);
}

} // namespace zuppix::ui
