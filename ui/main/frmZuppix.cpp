// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/frmZuppix.h"

#include "control/GameController.h"
#include "control/SoundCues.h"
#include "ui/FileMessages.h"
#include "ui/FolderWait.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/Publisher.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/dialogs/frmHowToPlay.h"
#include "ui/dialogs/frmScoring.h"
#include "ui/dialogs/frmStatistics.h"
#include "ui/ImageStore.h"
#include "ui/main/Board.h"
#include "ui/main/Decorations.h"
#include "ui/main/PauseWatch.h"
#include "ui/presentation/FrameLog.h"
#include "ui/presentation/Presentation.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CaptionFrame.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/OptionButton.h"
#include "ui/widgets/Painting.h"
#include "ui/widgets/Shape.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QWindow>

namespace zuppix::ui {

namespace {

using namespace Colors;

// The name box's title: the table the name goes into.
QString NameBoxTitle(Difficulty difficulty)
{
    // Difficulty::None has no table of its own, so it breaks out of the switch to the empty title
    // below.
    switch (difficulty) {
    case Difficulty::Beginner:
        return frmZuppix::tr("Zuppix (Beginner Level) Top Ten");
    case Difficulty::Intermediate:
        return frmZuppix::tr("Zuppix (Intermediate Level) Top Ten");
    case Difficulty::Master:
        return frmZuppix::tr("Zuppix (Master Level) Top Ten");
    case Difficulty::None:
        break;
    }
    return QString();
}

// The index is an option's position: 0 gives the Beginner caption and 2 the Master caption.
// ShowPhase derives it as the difficulty's value minus one, the reverse of ChooseDifficulty's
// index plus one.
QString DifficultyCaption(int index)
{
    static const char *const captions[] = {QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", "BEGINNER   LEVEL"),
                                           QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", "INTERMEDIATE   LEVEL"),
                                           QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", "MASTER   LEVEL")};
    // The captions are only marked for translation above; tr looks them up here under the
    // frmZuppix context they were marked with.
    return frmZuppix::tr(captions[index]);
}

// A control's name, by which tests and screen readers find it.
template<typename Widget>
Widget *Named(Widget *widget, const QString &name, int index = -1)
{
    // With an index the name gets it in brackets, so option 1 becomes optDiff(1). Without one the
    // name stands alone.
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    return widget;
}

} // namespace

// The order of steps matters. Controls come first because commands and decorations take their
// pointers. Commands come before the pause watch, which hooks only the menus the menu bar already
// holds. Subscribe comes before NewGame so that what the controller reports during NewGame reaches
// this window.
frmZuppix::frmZuppix(const ProgramFolders &folders, SoundPlayer &sound, GameController &controller, bool soundOn)
    : m_folders(folders)
    , m_controller(controller)
    , m_cues(new SoundCues(controller, sound, folders.clips, soundOn, this))
    , m_store(std::make_unique<ImageStore>())
{
    setWindowTitle(tr("  Zuppix"));
    setWindowIcon(ImageStore::WindowIcon());

    // CreateCommands wires the Exit, Help and Load Saved Game buttons to its actions, so the
    // buttons must exist first.
    CreateControls();
    CreateCommands();
    // The watch filters mouse-downs on m_frame, so the board's cell area is moved by the board's
    // position from the board's coordinates into the frame's. A press in the frame but outside
    // that area does not count as a board click.
    m_pauseWatch = new PauseWatch(this, m_frame, [this] { return m_board->cellArea().translated(m_board->pos()); });
    // The normal size is the client area's, below the menu bar.
    resize(TwipsSize(11880, 8310) + QSize(0, menuBar()->sizeHint().height()));
    // Decorations gets pointers to controls that CreateControls made and to the image store, so it
    // can only be built after both.
    m_decorations = new Decorations(this,
                                    {.prompt = m_message,
                                     .finalScore = m_finalScore,
                                     .board = m_board,
                                     .duck = m_duck,
                                     .clickMe = m_clickMe,
                                     .banner = m_banner,
                                     .emblem = m_emblem,
                                     .scene = m_scene},
                                    *m_store);

    // Connected before NewGame runs, so the phase it starts in reaches ShowPhase.
    Subscribe();
    NewGame();
}

void frmZuppix::Subscribe()
{
    GameController &game = m_controller;
    // Hears of each target before this window paints it and its time starts.
    FrameLog::ForEnvironment(game, this);
    // Every phase change redraws the commands, message and board through ShowPhase.
    connect(&game, &GameController::phaseChanged, this, &frmZuppix::ShowPhase);
    // The watch's inputs go straight to the controller, which decides whether they pause or
    // resume.
    connect(m_pauseWatch, &PauseWatch::input, &game, &GameController::pauseInput);
    connect(&game, &GameController::targetShown, this, &frmZuppix::ShowTarget);
    connect(&game, &GameController::blockHit, this, &frmZuppix::HideBlock);
    connect(&game, &GameController::targetCleared, this, &frmZuppix::ColourMarker);
    connect(&game, &GameController::levelDone, this, &frmZuppix::ShowLevelDone);
    connect(&game, &GameController::levelLost, this, &frmZuppix::ShowLevelLost);
    connect(&game, &GameController::levelReset, this, &frmZuppix::BlackenMarkers);
    // A replaced record redraws the whole ladder and staircase from the controller's state in
    // ShowRecord.
    connect(&game, &GameController::recordReplaced, this, &frmZuppix::ShowRecord);
    // The controller holds nothing locked while the player types.
    connect(&game, &GameController::nameWanted, this,
            [this](Difficulty difficulty) { m_controller.EnterName(AskName(NameBoxTitle(difficulty))); });
    // A won game's final score, once entered, opens or refreshes the High Scores window.
    connect(&game, &GameController::finalScoreOffered, this, &frmZuppix::ShowFinalScoreOffered);
    connect(&game, &GameController::historyProblem, this, &frmZuppix::ShowHistoryProblem);
    new FolderWait(game, this);
    // The clocks' relation is known before the first target: every input event teaches it.
    new EventClockFeed(m_eventClock, this);
}

frmZuppix::~frmZuppix()
{
    // The controller may outlive its view: nothing it does may reach this window any more,
    // not even the deactivation that closing the window sends while QWidget tears it down.
    delete m_pauseWatch;
    m_pauseWatch = nullptr;
    // Drops every connection from the controller's signals to this window, so a controller that
    // lives on calls no slot of a half-destroyed view.
    m_controller.disconnect(this);
    m_controller.Stop();
    // The presentation clock handed to the controller belongs to this window and goes with it, so
    // the controller must not keep its pointer.
    m_controller.setPresentationClock(nullptr);
}

void frmZuppix::CreateControls()
{
    // A black client widget fills the area below the menu bar and is the parent of the frame, the
    // banner and the scene.
    auto *client = new QWidget(this);
    PaintBlack(client);
    setCentralWidget(client);

    // Positions and sizes are given in twips, as the Twips helper takes them, and are turned into
    // pixels there.
    m_frame = new CaptionFrame(client, Twips(120, 240, 11655, 7695), tr("        Zuppix "), Font(Face::SansSerif, 18),
                               Color(Red));
    Named(m_frame, QStringLiteral("fraZuppix"));
    // Kept as a plain QWidget pointer so each control below is parented to the frame.
    QWidget *frame = m_frame;

    // The board, ladder, markers and lines lie below every other control.
    m_board = new Board(frame);
    m_board->setObjectName(QStringLiteral("board"));
    // The board reports a pressed cell with its 0-based index and the time of the press; PressCell
    // converts both for the controller.
    connect(m_board, &Board::cellPressed, this, &frmZuppix::PressCell);

    m_difficultyCaption = new Label(frame, Twips(7560, 360, 3855, 255), QString(),
                                    {Color(Yellow), Color(Black), Font(Face::Serif, 13.5), true, false});
    // The final-score panel and its label stay hidden until ShowPhase shows them for the Won
    // phase.
    m_finalScorePanel = new Shape(frame, Twips(9120, 5880, 2295, 1095), Color(0x0000C0));
    m_finalScorePanel->hide();
    m_finalScore = new Label(frame, Twips(9480, 6120, 1695, 495), QString(),
                             {Color(0xC0C0FF), std::nullopt, Font(Face::SansSerif, 24), true, false});
    m_finalScore->setToolTip(tr("Your final score"));
    m_finalScore->hide();

    m_duck = new Image(frame, Twips(5160, 5400, 1575, 1845), true);
    m_duck->setPixmap(ImageStore::DecodedDuckFrame(0));
    m_duck->setToolTip(tr("Click Me"));
    // The duck and the click-me picture both run ClickDuck, which plays the duck cue.
    connect(m_duck, &Label::clicked, this, &frmZuppix::ClickDuck);
    m_clickMe = new Image(frame, Twips(6720, 5760, 855, 615), true);
    m_clickMe->setPixmap(ImageStore::ClickMe());
    m_clickMe->setToolTip(tr("Click me (or the duck)"));
    connect(m_clickMe, &Label::clicked, this, &frmZuppix::ClickDuck);

    m_siteLink = new Label(frame, Twips(4920, 7320, 2175, 255), PublisherAddress,
                           {Color(Yellow), Color(Black), Font(Face::SansSerif, 9.75, true, true), true, false});
    m_siteLink->setToolTip(tr("Click to visit %1").arg(PublisherDomain));
    m_siteLink->setCursor(Qt::PointingHandCursor);
    // A click opens the address the label shows, through VisitSite.
    connect(m_siteLink, &Label::clicked, this, &frmZuppix::VisitSite);

    m_emblem = new Image(frame, Twips(360, 0, 495, 495), false);
    m_emblem->setPixmap(ImageStore::Staircase());

    // The message stands above the markers and covers their empty lower right corner.
    m_message = new Label(frame, Twips(9480, 3840, 1935, 1215), QString(),
                          {Color(Red), std::nullopt, Font(Face::Serif, 18), false, false});
    // Hidden until ShowPhase gives a phase's message.
    m_message->hide();
    // Each control gets the name tests and screen readers find it by.
    for (auto [widget, name] :
         std::initializer_list<std::pair<QWidget *, const char *>> {{m_difficultyCaption, "lblDiffLevel"},
                                                                    {m_finalScorePanel, "Shape1"},
                                                                    {m_finalScore, "lblFinalScore"},
                                                                    {m_duck, "imgDuck"},
                                                                    {m_clickMe, "imgClickMe"},
                                                                    {m_siteLink, "lblVisitSite"},
                                                                    {m_emblem, "Image1"},
                                                                    {m_message, "lblLoser"}})
        Named(widget, QString::fromLatin1(name));

    // Buttons and options lie above every label, picture, shape and line.
    const QFont buttonFont = Font(Face::Serif, 9.75);
    m_playButton = new Button(frame, Twips(2400, 2640, 735, 735), tr("Play"), Font(Face::Serif, 12), Color(0x00C000));
    m_playButton->setToolTip(tr("Click to start palying Zuppix"));
    m_continueButton = new Button(frame, Twips(2160, 5760, 1215, 495), tr("Continue"), buttonFont, Color(Mauve));
    m_continueButton->setToolTip(tr("Click to start next level"));
    // Continue and Load Saved Game start hidden; ShowPhase shows them in the phases that offer
    // them.
    m_continueButton->hide();
    m_restartButton = new Button(frame, Twips(600, 6360, 1215, 495), tr("Restart"), buttonFont, Color(Mauve));
    m_restartButton->setToolTip(tr("Click to restart game"));
    m_exitButton = new Button(frame, Twips(2160, 6360, 1215, 495), tr("Exit"), buttonFont, Color(Red));
    m_exitButton->setToolTip(tr("Click to exit game"));
    m_repeatButton = new Button(frame, Twips(3720, 6360, 1215, 495), tr("Repeat"), buttonFont, Color(Mauve));
    m_repeatButton->setToolTip(tr("Click to repeat current level"));
    m_helpButton = new Button(frame, Twips(2160, 6960, 1215, 495), tr("Help"), buttonFont, Color(Mauve));
    m_helpButton->setToolTip(tr("Click for game instructions"));
    m_loadButton = new Button(frame, Twips(9480, 7080, 1815, 375), tr("Load Saved Game"), Font(Face::SansSerif, 8.25),
                              Color(Mauve));
    m_loadButton->hide();
    for (auto [button, name] :
         std::initializer_list<std::pair<Button *, const char *>> {{m_playButton, "cmdPlay"},
                                                                   {m_continueButton, "cmdProceed"},
                                                                   {m_restartButton, "cmdRestart"},
                                                                   {m_exitButton, "cmdExit"},
                                                                   {m_repeatButton, "cmdRepeat"},
                                                                   {m_helpButton, "cmdHelp"},
                                                                   {m_loadButton, "cmdLoadGame"}})
        Named(button, QString::fromLatin1(name));
    // Exit, Help and Load Saved Game run their commands' actions (CreateCommands).
    connect(m_playButton, &QPushButton::clicked, &m_controller, &GameController::Play);
    connect(m_continueButton, &QPushButton::clicked, &m_controller, &GameController::Continue);
    // Restart goes through this window's Restart; Play, Continue and Repeat go straight to the
    // controller.
    connect(m_restartButton, &QPushButton::clicked, this, &frmZuppix::Restart);
    connect(m_repeatButton, &QPushButton::clicked, &m_controller, &GameController::Repeat);

    // One row of the difficulty options: its caption, top and width in twips, text colour and tool
    // tip.
    struct DifficultyOption {
        const char *caption;
        int top, width;
        Bgr text;
        const char *tip;
    };
    // The strings are only marked here; tr translates them when each option is built below.
    static const DifficultyOption options[] = {
        {QT_TR_NOOP("Beginner "), 5520, 1455, 0xC0C0FF, QT_TR_NOOP("Recommended for new players")},
        {QT_TR_NOOP("Intermediate"), 6000, 1815, 0x8080FF, QT_TR_NOOP("Recommended for those who like to rock")},
        {QT_TR_NOOP("Master"), 6480, 1215, 0x0000FF, QT_TR_NOOP("Recommended for the insane")},
    };
    // Options are built in the order Beginner, Intermediate, Master, so option i chooses
    // difficulty value i plus one.
    for (int i = 0; i < DifficultyCount; ++i) {
        const DifficultyOption &o = options[i];
        m_difficultyOptions[i] = new OptionButton(frame, Twips(9480, o.top, o.width, 375), tr(o.caption),
                                                  Font(Face::Serif, 12), Color(o.text));
        m_difficultyOptions[i]->setToolTip(tr(o.tip));
        Named(m_difficultyOptions[i], QStringLiteral("optDiff"), i);
        m_difficultyOptions[i]->hide();
        // Turning an option on is the choice of difficulty.
        connect(m_difficultyOptions[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // In an exclusive group toggled also fires with false on the option losing its check,
            // and ShowPhase unchecks options itself; only a turn to on chooses.
            if (on)
                ChooseDifficulty(i);
        });
    }

    // Each call puts the second widget right after the first in the tab chain: Exit, Play,
    // Restart, Repeat, Continue, the three options, Help, Load Saved Game.
    QWidget::setTabOrder(m_exitButton, m_playButton);
    QWidget::setTabOrder(m_playButton, m_restartButton);
    QWidget::setTabOrder(m_restartButton, m_repeatButton);
    QWidget::setTabOrder(m_repeatButton, m_continueButton);
    QWidget::setTabOrder(m_continueButton, m_difficultyOptions[0]);
    QWidget::setTabOrder(m_difficultyOptions[0], m_difficultyOptions[1]);
    QWidget::setTabOrder(m_difficultyOptions[1], m_difficultyOptions[2]);
    QWidget::setTabOrder(m_difficultyOptions[2], m_helpButton);
    QWidget::setTabOrder(m_helpButton, m_loadButton);

    // The banner belongs to the window, in the strip above the frame.
    m_banner = new Label(client, Twips(Decorations::BannerStart, 0, 2175, 255), PublisherDomain,
                         {Color(Yellow), Color(Black), Font(Face::SansSerif, 9.75), true, false});
    // Named here rather than in the loop above because it sits in the client, not the frame.
    Named(m_banner, QStringLiteral("lblAd"));

    // Everything below the menu bar is the scene that the zoom scales.
    m_scene = new Scene(client, TwipsSize(11880, 8310));
    // The store is passed the zoom times the screen's device pixel ratio, so a zoom of 1.5 on a
    // screen with ratio 2 gives 3. The click-me picture is then fetched again, since the label
    // still holds the one it was given before.
    connect(m_scene, &Scene::zoomChanged, this, [this](qreal zoom) {
        m_store->ShowAtScale(zoom * devicePixelRatio());
        m_clickMe->setPixmap(ImageStore::ClickMe());
    });
}

void frmZuppix::CreateCommands()
{
    // Each command is an action owned by this window, named for tests and wired to one of this
    // window's slots.
    const auto command = [this](const QString &text, void (frmZuppix::*handler)(), const char *name) {
        auto *action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    m_newGameAction = command(tr("&New Game"), &frmZuppix::NewGame, "mnuNewGame");
    m_saveAction = command(tr("&Save Game"), &frmZuppix::SaveGame, "mnuSave");
    m_loadAction = command(tr("&Load Game"), &frmZuppix::LoadGame, "mnuLoad");
    m_highScoresAction = command(tr("&High Scores"), &frmZuppix::OpenHighScores, "mnuHighScores");
    m_statisticsAction = command(tr("S&tatistics"), &frmZuppix::OpenStatistics, "mnuStatistics");
    // F4, as the games that came with Windows open their statistics.
    m_statisticsAction->setShortcut(QKeySequence(Qt::Key_F4));
    // Sound is built by hand because it is checkable and starts from the cues' current state.
    m_soundAction = new QAction(tr("S&ound"), this);
    m_soundAction->setObjectName(QStringLiteral("mnuSound"));
    m_soundAction->setCheckable(true);
    m_soundAction->setChecked(m_cues->on());
    // M for mute, as media players have it.
    m_soundAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    // A player's toggle changes the cues and is reported through soundChosen; setSoundOn blocks
    // this connection for changes the program makes.
    connect(m_soundAction, &QAction::toggled, this, [this](bool on) {
        m_cues->setOn(on);
        Q_EMIT soundChosen(on);
    });
    m_exitAction = command(tr("E&xit"), &frmZuppix::Exit, "mnuExit");
    m_howToPlayAction = command(tr("&How To Play Zuppix"), &frmZuppix::OpenHowToPlay, "mnuHowToPlay");
    m_scoringAction = command(tr("&Zuppix Scoring System"), &frmZuppix::OpenScoring, "mnuScoring");
    m_aboutAction = command(tr("&About Zuppix"), &frmZuppix::OpenAbout, "mnuAbout");

    // The Game and Help menus are built from the actions above, grouped by separators.
    QMenu *game = menuBar()->addMenu(tr("&Game"));
    game->addAction(m_newGameAction);
    game->addSeparator();
    game->addActions({m_saveAction, m_loadAction});
    game->addSeparator();
    game->addActions({m_highScoresAction, m_statisticsAction});
    game->addSeparator();
    game->addAction(m_soundAction);
    game->addSeparator();
    game->addAction(m_exitAction);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->addActions({m_howToPlayAction, m_scoringAction});
    help->addSeparator();
    help->addAction(m_aboutAction);

    // The buttons that do what a menu entry does run its action.
    connect(m_exitButton, &QPushButton::clicked, m_exitAction, &QAction::trigger);
    // Help opens How To Play, and Load Saved Game runs the same Load Game action as the menu.
    connect(m_helpButton, &QPushButton::clicked, m_howToPlayAction, &QAction::trigger);
    connect(m_loadButton, &QPushButton::clicked, m_loadAction, &QAction::trigger);

    // The zoom has keys only: the menus stay as they are.
    const auto keys = [this](QList<QKeySequence> sequences, void (frmZuppix::*handler)()) {
        // A text-less action added to the window gives keys that work while the window is active
        // without adding a menu entry.
        auto *action = new QAction(this);
        action->setShortcuts(sequences);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Ctrl+0 switches between the two states ZoomChoice::toggled gives.
    keys({QKeySequence(Qt::CTRL | Qt::Key_0)}, &frmZuppix::ZoomToggle);
    // + with or without Shift.
    keys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &frmZuppix::ZoomIn);
    // Ctrl+- steps out from the current zoom.
    keys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &frmZuppix::ZoomOut);
}

void frmZuppix::setZoomChoice(ZoomChoice choice)
{
    // The scene applies the choice; its zoomChanged signal then rescales the pictures.
    m_scene->setChoice(choice);
}

void frmZuppix::setSoundOn(bool on)
{
    // Said by the program, not chosen by the player: nothing to remember.
    const QSignalBlocker quiet(m_soundAction);
    // The blocked toggled signal would have set the cues, so the cues are set directly below.
    m_soundAction->setChecked(on);
    m_cues->setOn(on);
}

bool frmZuppix::soundOn() const
{
    return m_cues->on();
}

void frmZuppix::ZoomToggle()
{
    // The current choice is read, toggled and applied; zoomChosen then reports the choice now in
    // force.
    setZoomChoice(zoomChoice().toggled());
    Q_EMIT zoomChosen(zoomChoice());
}

void frmZuppix::ZoomIn()
{
    // Stepping in uses both the current zoom and the scene's fit factor; stepping out uses only
    // the zoom.
    setZoomChoice(ZoomChoice::StepIn(m_scene->zoom(), m_scene->fitFactor()));
    Q_EMIT zoomChosen(zoomChoice());
}

void frmZuppix::ZoomOut()
{
    setZoomChoice(ZoomChoice::StepOut(m_scene->zoom()));
    Q_EMIT zoomChosen(zoomChoice());
}

QString frmZuppix::AskName(const QString &title)
{
    // The dialog lives on the stack and exec blocks until it closes, so the controller gets the
    // name only after the player is done typing.
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setLabelText(tr("Enter name:"));
    dialog.setTextValue(QString());
    // The box is as wide as its text field: wide enough for the whole title
    // beside the title bar's icon and buttons.
    QFont titleFont = dialog.font();
    // The title is measured in bold. With a title 300 pixels wide and a line height of 16, the
    // field gets at least 300 + 8 × 16 = 428 pixels.
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // If the dialog has no line edit the width is left as Qt makes it.
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(metrics.horizontalAdvance(title) + 8 * metrics.height());
    // A cancelled box gives the empty text, as an empty entry does.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void frmZuppix::NewGame()
{
    // The decorations restart before the controller starts the new game.
    m_decorations->Restart();
    // A failed read is shown as a warning.
    if (const FileResult read = m_controller.NewGame(); !read.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(read));
}

namespace {

// What each phase shows: the commands it offers and its message.
struct PhaseLook {
    // Difficulty options and Load Saved Game are shown together; the remaining flags each show one
    // button.
    bool options = false; // the difficulty options and Load Game
    bool play = false;
    bool repeat = false;
    bool proceed = false;
    bool restart = false;
    const char *message = nullptr; // lblLoser's text; none: hidden
    bool finalScore = false;
};

// Playing and Quiet show no command and no message. A value outside the switch also falls to the
// empty look.
PhaseLook LookOf(Phase phase)
{
    switch (phase) {
    case Phase::Choosing:
        return {.options = true, .message = QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", "Choose A Difficulty Level")};
    case Phase::Ready:
        return {.play = true};
    case Phase::Playing:
    case Phase::Quiet:
        return {};
    case Phase::Failed:
        return {.repeat = true,
                .restart = true,
                .message = QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", " Too Slow!   Try Again")};
    case Phase::LevelDone:
        return {.proceed = true, .restart = true};
    case Phase::Won:
        return {.restart = true,
                .message = QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", " Good Job!   You  Win"),
                .finalScore = true};
    case Phase::Suspended:
        return {.message = QT_TRANSLATE_NOOP("zuppix::ui::frmZuppix", " Paused   Press P To Go On")};
    }
    return {};
}

} // namespace

void frmZuppix::ShowPhase(Phase phase)
{
    const PhaseLook look = LookOf(phase);

    // While choosing, every option is unchecked first, so choosing the same difficulty as last
    // time still turns an option on and runs ChooseDifficulty.
    for (int i = 0; i < DifficultyCount; ++i) {
        if (look.options)
            SetOption(i, false);
        m_difficultyOptions[i]->setVisible(look.options);
    }
    // The caption is cleared while choosing. Otherwise it shows the chosen difficulty; with
    // Difficulty::None it keeps whatever text it had.
    if (look.options)
        m_difficultyCaption->clear();
    else if (m_controller.state().difficulty != Difficulty::None)
        m_difficultyCaption->setText(DifficultyCaption(static_cast<int>(m_controller.state().difficulty) - 1));
    m_loadButton->setVisible(look.options);
    m_playButton->setVisible(look.play);
    m_repeatButton->setVisible(look.repeat);
    m_continueButton->setVisible(look.proceed);
    m_restartButton->setVisible(look.restart);

    // Without a message the old text stays in the label, which is only hidden below.
    if (look.message)
        m_message->setText(tr(look.message));
    // The number comes from the controller's state each time Won is shown.
    if (look.finalScore)
        m_finalScore->setText(QString::number(m_controller.state().finalScore));
    m_message->setVisible(look.message != nullptr);
    // Space is enabled only in Suspended, so in other phases it still presses the focused button.
    m_pauseWatch->setPaused(phase == Phase::Suspended);
    m_finalScorePanel->setVisible(look.finalScore);
    m_finalScore->setVisible(look.finalScore);

    // The board shows nothing but a running target, which the controller places next.
    ClearGrid();
    // Clearing the grid marks the board as changed, so this paint shows it empty at once.
    PaintBoardNow();
    // The prompt blinks only while the options are shown, and the final score only while it is
    // shown.
    m_decorations->BlinkPrompt(look.options);
    m_decorations->BlinkFinalScore(look.finalScore);
    // The winner animation starts only once the High Scores window has closed.
    m_decorations->RunWinner(false);
}

// The controller numbers cells from 1 and the board from 0: cell 1 is board index 0.
void frmZuppix::ShowTarget(const game::TargetInfo &target)
{
    ClearGrid();
    const QColor color = Color(LevelColor(target.level));
    for (int cell : target.cells)
        m_board->setCell(cell - 1, color);
    // Painting comes before the timestamp, so the target's time starts only once it is on screen.
    // Reversed, the player would be charged for the paint.
    PaintBoardNow(); // its time starts once the player can see it
    m_controller.targetOnScreen(game::Clock::now());
}

void frmZuppix::HideBlock(int cell)
{
    // The block is hidden at the board's 0-based index, cell minus one.
    m_board->setCell(cell - 1, std::nullopt);
    PaintBoardNow(); // the block vanishes as the button goes down
}

// Every marker is hidden, then only the staircase's markers, TargetsPerLevel of them per level,
// are painted black, then the completed levels are coloured. With two levels done, levels 1 and 2
// get their colours, tries and scores; the others show black zeros.
void frmZuppix::ShowRecord()
{
    ClearLadder();
    for (int level = 1; level <= LevelCount; ++level)
        for (int target = 1; target <= MarkersPerLevel; ++target)
            m_board->setMarker(level, target, std::nullopt);
    ClearMarkers();
    const GameState &state = m_controller.state();
    for (int level = 1; level <= m_controller.completedLevels(); ++level) {
        for (int target = 1; target <= TargetsPerLevel(level); ++target)
            ColourMarker(level, target);
        // tries and levelScore are indexed by the 1-based level.
        ShowTries(level, state.tries[level]);
        ShowScore(level, state.levelScore[level]);
    }
}

void frmZuppix::ShowLevelDone(int level, int tries, int score)
{
    ShowTries(level, tries);
    ShowScore(level, score);
}

// A lost level changes only its tries; the score shown is left as it was.
void frmZuppix::ShowLevelLost(int level, int tries)
{
    ShowTries(level, tries);
}

// Reached when the controller resets a level: that level's markers turn black again.
void frmZuppix::BlackenMarkers(int level)
{
    // Only the staircase's markers are ever shown.
    for (int target = 1; target <= TargetsPerLevel(level); ++target)
        m_board->setMarker(level, target, Color(Black));
}

void frmZuppix::ClearGrid()
{
    m_board->hideCells();
}

void frmZuppix::ClearMarkers()
{
    // Paints TargetsPerLevel markers black for each level, not every marker slot.
    for (int level = 1; level <= LevelCount; ++level) {
        for (int target = 1; target <= TargetsPerLevel(level); ++target)
            m_board->setMarker(level, target, Color(Black));
    }
}

void frmZuppix::ClearLadder()
{
    for (int level = 1; level <= LevelCount; ++level) {
        // Each level's tries and score show 0 in black.
        m_board->setTries(level, QStringLiteral("0"), Color(Black));
        m_board->setScore(level, QStringLiteral("0"), Color(Black));
    }
}

// Qt paints a change a few milliseconds after it is asked for; the board is
// what the player is timed on, so its changes go to the screen at once, and
// only the boxes that changed: at a large zoom the whole board takes
// milliseconds to paint and send to the screen.
void frmZuppix::PaintBoardNow()
{
    // Nothing changed: no paint, and the presentation clock is not bracketed around one.
    if (!m_board->changed())
        return;
    // The clock is asked for once only, after the window has a native handle that is exposed.
    // m_presentationAsked keeps it from being asked again, even when none is made.
    if (!m_presentationAsked && windowHandle() && windowHandle()->isExposed()) {
        m_presentationAsked = true;
        // With ZUPPIX_ONSETS set to paint no presentation clock is made, and the controller is
        // given a null one.
        if (qEnvironmentVariable("ZUPPIX_ONSETS") != QLatin1String("paint"))
            m_presentation = PresentationClockFor(this);
        // The controller gets a plain pointer; the window keeps the clock and clears the pointer
        // in its destructor.
        m_controller.setPresentationClock(m_presentation.get());
    }
    // BeforePaint and AfterPaint bracket the immediate paint, and only when a clock exists.
    if (m_presentation)
        m_presentation->BeforePaint();
    m_board->paintNow();
    if (m_presentation)
        m_presentation->AfterPaint();
}

void frmZuppix::ShowTries(int level, int tries)
{
    // Tries and scores are written in their level's colour.
    m_board->setTries(level, QString::number(tries), Color(LevelColor(level)));
}

void frmZuppix::ShowScore(int level, int score)
{
    m_board->setScore(level, QString::number(score), Color(LevelColor(level)));
}

void frmZuppix::ColourMarker(int level, int target)
{
    m_board->setMarker(level, target, Color(LevelColor(level)));
}

void frmZuppix::SetOption(int index, bool on)
{
    OptionButton *option = m_difficultyOptions[index];
    // Already in the wanted state: nothing to do and no toggled signal.
    if (option->isChecked() == on)
        return;
    // An exclusive group never lets its chosen option go off by itself.
    option->setAutoExclusive(on);
    // To go off, exclusivity is lifted so the check can be cleared; to go on, it stays on so the
    // others go off. Either way it is on again afterwards.
    option->setChecked(on);
    option->setAutoExclusive(true);
}

void frmZuppix::ChooseDifficulty(int index)
{
    // Option 0 becomes difficulty value 1, the reverse of the minus one in ShowPhase.
    m_controller.ChooseDifficulty(static_cast<Difficulty>(index + 1));
}

void frmZuppix::Restart()
{
    m_controller.Restart();
}

void frmZuppix::PressCell(int index, quint64 pressedAt)
{
    // The press time, stamped on the event clock, is mapped to the game clock against the current
    // game time, and the board's 0-based index becomes the controller's 1-based cell.
    m_controller.hit(index + 1, m_eventClock.Map(pressedAt, game::Clock::now()));
}

void frmZuppix::ShowFinalScoreOffered(Difficulty difficulty, const FileResult &entered)
{
    // Records the difficulty in m_session, which the High Scores window is given.
    m_session.ViewLevel = difficulty;
    if (!entered.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(entered));
    ShowHighScores();
    // When ShowHighScores opens the window, exec blocks, so the winner animation starts only after
    // it closes.
    m_decorations->RunWinner(true);
}

void frmZuppix::ShowHistoryProblem(const FileResult &result)
{
    // The game pauses before the message box takes the keyboard.
    PauseForWindow();
    QMessageBox::warning(this, windowTitle(), HistoryMessage(result));
}

void frmZuppix::Exit()
{
    // The board is emptied before the timers stop and the event loop ends.
    ClearGrid();
    // Nothing runs after Exit: each owner stops its timers and the event loop ends.
    m_controller.Stop();
    m_decorations->Stop();
    // Ends the event loop with code 0.
    QCoreApplication::exit(0);
}

void frmZuppix::ClickDuck()
{
    m_cues->Play(Cue::Duck);
}

void frmZuppix::VisitSite()
{
    OpenWebAddress(m_siteLink->text());
}

void frmZuppix::PauseForWindow()
{
    // Sends the input a lost focus gives, stamped now, so the game pauses before a window or
    // message box opens over it.
    m_controller.pauseInput(PauseInput::FocusLost, game::Clock::now());
}

void frmZuppix::Notify(const QString &message)
{
    PauseForWindow();
    QMessageBox::information(this, tr("Zuppix"), message);
}

void frmZuppix::SaveGame()
{
    // A present problem means the game cannot be saved now; the player is told and no file window
    // opens.
    if (const auto problem = m_controller.SaveProblem()) {
        Notify(FailureMessage(*problem));
        return;
    }
    RunFileHandler(FileMode::Save);
}

void frmZuppix::LoadGame()
{
    // Loading is checked the same way, through FileResult's ok flag.
    if (const FileResult problem = m_controller.LoadProblem(); !problem.ok) {
        Notify(FailureMessage(problem));
        return;
    }
    const bool loaded = RunFileHandler(FileMode::Load);
    // The cues hear that the load window closed whether a game was loaded or not.
    m_cues->LoadWindowClosed();
    if (loaded)
        ClearGrid();
    // The won game's final score and winner animation end here, loaded or not.
    m_finalScorePanel->hide();
    m_finalScore->hide();
    m_decorations->RunWinner(false);
    m_decorations->BlinkFinalScore(false);
}

bool frmZuppix::RunFileHandler(FileMode mode)
{
    PauseForWindow();
    frmFileHandler window(this, m_controller, mode, *m_store);
    // Accepted counts as done; any other close counts as not done.
    return window.exec() == QDialog::Accepted;
}

void frmZuppix::OpenHighScores()
{
    PauseForWindow();
    frmHighScores window(this, m_controller, m_session, *m_store);
    // Lets ShowHighScores refresh this window rather than open a second one.
    m_openHighScores = &window;
    window.exec();
}

void frmZuppix::OpenStatistics()
{
    PauseForWindow();
    // The history is read after the pause, so it reflects the paused game.
    const GameController::WrittenHistory written = m_controller.History();
    frmStatistics window(this, *m_store, written.history, written.currentGame, m_controller.state().difficulty,
                         written.problem);
    window.exec();
}

void frmZuppix::ShowHighScores()
{
    // Won behind an open High Scores window: refresh it rather than open a second.
    if (m_openHighScores) {
        // LevelSelect refreshes the open window.
        m_openHighScores->LevelSelect();
        return;
    }
    OpenHighScores();
}

void frmZuppix::OpenHowToPlay()
{
    PauseForWindow();
    frmHowToPlay window(this, *m_store);
    window.exec();
}

void frmZuppix::OpenScoring()
{
    PauseForWindow();
    frmScoring window(this, *m_store);
    window.exec();
}

void frmZuppix::OpenAbout()
{
    PauseForWindow();
    // The About window also gets the cues, for the duck clip.
    frmAbout::ShowModal(this, *m_store, *m_cues);
}

} // namespace zuppix::ui
