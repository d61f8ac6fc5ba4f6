// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/dialogs/frmHighScores.h"

#include "control/GameController.h"

#include "storage/HighScores.h"
#include "ui/FileMessages.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/Session.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Painting.h"
#include "ui/widgets/Shape.h"

#include <QListWidget>
#include <QMessageBox>

namespace zuppix::ui {

namespace {

using namespace Colors;
constexpr Bgr ListText = 0x0000C0;
constexpr Bgr ListBack = 0x808080;
// LoadScores reads entries 0 to 9 of the shown table, so a table must hold at least ten entries.
constexpr int RowCount = 10;

// Ten rows of 300 twips fill the list's height, so no scroll bar is needed.
constexpr int RowHeight = 300;

// All three lists are built alike. They use uniform item sizes and no horizontal bar, so the rank,
// name and score rows line up across them.
QListWidget *MakeList(QWidget *parent, const QRect &geometry)
{
    auto *list = new QListWidget(parent);
    list->setGeometry(geometry);
    list->setFont(Font(Face::SansSerif, 12));
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Color(ListBack));
    pal.setColor(QPalette::Text, Color(ListText));
    list->setPalette(pal);
    list->setUniformItemSizes(true);
    list->setFrameStyle(QFrame::Box | QFrame::Plain);
    list->setLineWidth(1);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

// The width of 0 leaves the row's width to the list. The height is converted at the list's current
// zoom, so rows added after a zoom change match it.
void Append(QListWidget *list, const QString &text)
{
    auto *item = new QListWidgetItem(text, list);
    item->setSizeHint(QSize(0, Zoomed(Twips(RowHeight), ZoomOf(list))));
}

void Warn(QWidget *parent, const QString &message)
{
    QMessageBox::warning(parent, frmHighScores::tr("Zuppix"), message);
}

} // namespace

// Places every control at its design position in twips and lets the scene scale them to the zoom
// chosen from the parent. Form_Load runs last because it needs the lists, the buttons and the icon
// animation to exist.
frmHighScores::frmHighScores(QWidget *parent, GameController &game, Session &session, ImageStore &store)
    : GameDialog(parent)
    , m_game(game)
    , m_session(session)
{
    SetUpWindow(tr("Zuppix High Scores"));
    PaintBlack(this);
    const QSize design = TwipsSize(11880, 8595);
    const ZoomChoice zoom = SecondaryZoom(parent, design);
    resize(Zoomed(design, zoom.factor));

    const QFont large = Font(Face::SansSerif, 12);
    const QFont buttonFont = Font(Face::SansSerif, 9.75);

    Shape1 = new Shape(this, Twips(4560, 240, 2895, 1455), Color(DarkRed));
    lblTitle = new Label(this, Twips(4800, 480, 2415, 375), tr("Zuppix High Scores"),
                         {Color(Red), Color(Black), large, true, false});
    imgIcon = new Image(this, Twips(5760, 960, 480, 480), false);
    imgIcon->setPixmap(ImageStore::ProgramIcon());
    Shape2 = new Shape(this, Twips(4560, 2040, 2895, 615), Color(DarkRed));
    lblLevel = new Label(this, Twips(4680, 2160, 2535, 375), tr("Choose A Level"),
                         {Color(0x00C0C0), Color(Black), large, true, false});
    // The spaces stand the headings over the three lists below.
    Label1 = new Label(this, Twips(3600, 2880, 4815, 375),
                       //: Three words over the rank, name and score lists; the spaces are widened to fit.
                       tr("Rank                      Name                             Score"),
                       {Color(0xE0E0E0), Color(DarkRed), Font(Face::SansSerif, 8.25), false, true});
    Label1->setWordWrap(false);
    // The lists stand side by side. SpaceHeadings measures against the left edge of lstScores, so
    // the lists must exist before it runs.
    lstRank = MakeList(this, Twips(3600, 3240, 495, 3060));
    lstNames = MakeList(this, Twips(4080, 3240, 3375, 3060));
    lstScores = MakeList(this, Twips(7440, 3240, 975, 3060));
    SpaceHeadings();

    cmdBeginner = new Button(this, Twips(3600, 6360, 1575, 495), tr("Beginner"), buttonFont);
    cmdIntermediate = new Button(this, Twips(5160, 6360, 1575, 495), tr("Intermediate"), buttonFont);
    cmdMaster = new Button(this, Twips(6720, 6360, 1695, 495), tr("Master"), buttonFont);
    cmdAllLevels = new Button(this, Twips(3600, 6840, 1575, 495), tr("All Levels"), buttonFont);
    cmdClear = new Button(this, Twips(5160, 6840, 1575, 495), tr("Clear"), buttonFont);
    cmdSelected = new Button(this, Twips(6720, 6840, 1695, 495), tr("Selected"), buttonFont);
    cmdConfirm = new Button(this, Twips(3600, 7320, 1575, 495), tr("Confirm"), buttonFont);
    cmdClose = new Button(this, Twips(5160, 7320, 1575, 495), tr("Close"), buttonFont, Color(Red));
    cmdCancel = new Button(this, Twips(6720, 7320, 1695, 495), tr("Cancel"), buttonFont);
    // At first only the level buttons and Close show. Clear shows once LevelSelect runs. A reset
    // then opens in stages: Clear, then All Levels or Selected, then Confirm or Cancel.
    cmdAllLevels->hide();
    cmdClear->hide();
    cmdSelected->hide();
    cmdConfirm->hide();
    cmdCancel->hide();

    connect(cmdBeginner, &QPushButton::clicked, this, &frmHighScores::cmdBeginner_Click);
    connect(cmdIntermediate, &QPushButton::clicked, this, &frmHighScores::cmdIntermediate_Click);
    connect(cmdMaster, &QPushButton::clicked, this, &frmHighScores::cmdMaster_Click);
    connect(cmdAllLevels, &QPushButton::clicked, this, &frmHighScores::cmdAllLevels_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmHighScores::cmdClear_Click);
    connect(cmdSelected, &QPushButton::clicked, this, &frmHighScores::cmdSelected_Click);
    connect(cmdConfirm, &QPushButton::clicked, this, &frmHighScores::cmdConfirm_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmHighScores::cmdClose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHighScores::cmdCancel_Click);

    m_iconAnimation = new IconAnimation(this, store, imgIcon, -1);
    auto *scene = new Scene(this, design, zoom);
    // Text does not grow exactly with the zoom: the words are stood over their
    // lists again at each one.
    connect(scene, &Scene::zoomChanged, this, &frmHighScores::SpaceHeadings);
    SpaceHeadings();

    Form_Load();
}

frmHighScores::~frmHighScores() = default;

void frmHighScores::SpaceHeadings()
{
    // The heading's spaces were counted for a face with wider spaces. Widening
    // this face's word spacing until "Score" starts where the score list does
    // also stands "Name" over the names.
    const QString text = Label1->text();
    // This is the heading up to and including its last space, so its width is where "Score"
    // begins. For "Rank   Name   Score" it is "Rank   Name   ".
    const QString beforeLast = text.left(text.lastIndexOf(QLatin1Char(' ')) + 1);
    QFont font = Label1->font();
    font.setWordSpacing(0);
    const qreal natural = QFontMetricsF(font).horizontalAdvance(beforeLast);
    font.setWordSpacing(1);
    // Word spacing is added at each space, so this is the width that one unit of spacing adds over
    // the whole prefix. It is roughly the number of spaces in it.
    const qreal perUnit = QFontMetricsF(font).horizontalAdvance(beforeLast) - natural;
    // This is the distance from where the label's text starts to the score list's left edge, both
    // in the dialog's coordinates.
    const qreal wanted = lstScores->x() - Label1->x() - Label1->contentsRect().left();
    // For example, a natural width of 200, a target of 300 and 50 spaces give a spacing of 2. A
    // heading with no spaces leaves perUnit at 0, and the font keeps the spacing of 1 just set.
    if (perUnit > 0)
        font.setWordSpacing((wanted - natural) / perUnit);
    Label1->setFont(font);
}

void frmHighScores::Form_Load()
{
    // A failed read warns over the window when it is shown, and over its parent otherwise. During
    // construction the window is not yet visible.
    m_iconAnimation->setIconFrame(-1);
    m_iconAnimation->tmrIcon().start();
    if (const FileResult read = m_game.ReadHighScores(); !read.ok)
        Warn(isVisible() ? this : parentWidget(), FailureMessage(read));
    LevelSelect();
}

// Returns the window to viewing. The button of the level on show is disabled, so pressing it again
// cannot reload the same table.
void frmHighScores::LevelSelect()
{
    cmdBeginner->setEnabled(true);
    cmdIntermediate->setEnabled(true);
    cmdMaster->setEnabled(true);
    cmdClear->setEnabled(true);
    cmdClear->show();
    cmdConfirm->hide();
    cmdCancel->hide();
    // Hidden on every path that reaches here from this window already; a game
    // won behind the window must not leave a half-made reset standing either.
    cmdAllLevels->hide();
    cmdSelected->hide();

    switch (m_session.ViewLevel) {
    case Difficulty::Beginner:
        lblLevel->setText(tr("Beginner Level"));
        cmdBeginner->setEnabled(false);
        break;
    case Difficulty::Intermediate:
        lblLevel->setText(tr("Intermediate Level"));
        cmdIntermediate->setEnabled(false);
        break;
    case Difficulty::Master:
        lblLevel->setText(tr("Master Level"));
        cmdMaster->setEnabled(false);
        break;
    // With no level chosen, the heading keeps its text and LoadScores leaves all three lists
    // empty.
    case Difficulty::None:
        break;
    }
    LoadScores();
}

void frmHighScores::LoadScores()
{
    lstRank->clear();
    lstScores->clear();
    lstNames->clear();
    if (m_session.ViewLevel == Difficulty::None)
        return;
    const TopTenTable &table = m_game.highScores().table(m_session.ViewLevel);
    for (int i = 0; i < RowCount; ++i) {
        // Ranks run 1 to 10 in table order, each led by a space.
        Append(lstRank, QStringLiteral(" %1").arg(i + 1));
        Append(lstScores, QString::number(table[i].score));
        Append(lstNames, table[i].name);
    }
}

// The scope comes from Session::ClearWhich as ChooseReset set it. The lists are not refreshed
// here: cmdConfirm_Click ends through LevelSelect, which reloads them.
void frmHighScores::ResetTables()
{
    if (const FileResult written = m_game.ResetHighScores(m_session.ClearWhich); !written.ok) {
        Warn(this, FailureMessage(written));
        // The file kept the old scores; show them again rather than a reset
        // that did not happen.
        m_game.ReadHighScores();
    }
}

void frmHighScores::ChooseLevel(Difficulty level)
{
    // The level is kept in the shared session, which LevelSelect reads to decide the heading, the
    // disabled button and the table shown.
    m_session.ViewLevel = level;
    LevelSelect();
}

void frmHighScores::cmdBeginner_Click()
{
    ChooseLevel(Difficulty::Beginner);
}

void frmHighScores::cmdIntermediate_Click()
{
    ChooseLevel(Difficulty::Intermediate);
}

void frmHighScores::cmdMaster_Click()
{
    ChooseLevel(Difficulty::Master);
}

// This is the first stage of a reset. The level buttons and Clear are locked so the shown table
// cannot change while a reset is chosen. Confirm and Cancel are enabled here but stay hidden until
// ChooseReset shows them.
void frmHighScores::cmdClear_Click()
{
    cmdBeginner->setEnabled(false);
    cmdIntermediate->setEnabled(false);
    cmdMaster->setEnabled(false);
    cmdClear->setEnabled(false);
    cmdAllLevels->setEnabled(true);
    cmdSelected->setEnabled(true);
    cmdAllLevels->show();
    cmdSelected->show();
    cmdConfirm->setEnabled(true);
    cmdCancel->setEnabled(true);
}

// This is the second stage. Once a scope is chosen, both scope buttons lock, so only Confirm or
// Cancel can follow.
void frmHighScores::ChooseReset(ResetScope scope)
{
    m_session.ClearWhich = scope;
    cmdAllLevels->setEnabled(false);
    cmdSelected->setEnabled(false);
    cmdConfirm->show();
    cmdCancel->show();
}

void frmHighScores::cmdAllLevels_Click()
{
    ChooseReset(ResetScope::AllTables);
}

void frmHighScores::cmdSelected_Click()
{
    // With no table shown this is all three tables.
    ChooseReset(ScopeOf(m_session.ViewLevel));
}

// After the reset, the same path as Cancel hides the reset buttons and redraws the lists from the
// tables as they now stand.
void frmHighScores::cmdConfirm_Click()
{
    ResetTables();
    cmdCancel_Click();
}

void frmHighScores::cmdCancel_Click()
{
    // LevelSelect hides and re-enables these too. They are hidden here first so that every reset
    // button is gone before the lists reload.
    cmdClear->hide();
    cmdConfirm->hide();
    cmdCancel->hide();
    cmdSelected->hide();
    cmdAllLevels->hide();
    LevelSelect();
}

void frmHighScores::cmdClose_Click()
{
    // Close hides the window without deleting it. A later Form_Load rereads the scores and shows
    // the level kept in the session.
    close();
}

} // namespace zuppix::ui
