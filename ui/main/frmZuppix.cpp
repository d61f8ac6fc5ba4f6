// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/frmZuppix.h"

#include "control/GameController.h"
#include "ui/Controls.h"
#include "ui/FileMessages.h"
#include "ui/FolderWait.h"
#include "ui/Look.h"
#include "ui/Publisher.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/dialogs/frmHowToPlay.h"
#include "ui/dialogs/frmScoring.h"
#include "ui/dialogs/frmStatistics.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/SoundCue.h"
#include "ui/main/Board.h"
#include "ui/main/PauseWatch.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

#include <utility>

namespace zuppix::ui {

namespace {

using namespace Colors;

// The name box's title: the table the name goes into.
QString NameBoxTitle(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Beginner:
        return QStringLiteral("Zuppix (Beginner Level) Top Ten");
    case Difficulty::Intermediate:
        return QStringLiteral("Zuppix (Intermediate Level) Top Ten");
    case Difficulty::Master:
        return QStringLiteral("Zuppix (Master Level) Top Ten");
    case Difficulty::None:
        break;
    }
    return QString();
}

QString DifficultyCaption(int index)
{
    static const char *const captions[] = {"BEGINNER   LEVEL", "INTERMEDIATE   LEVEL", "MASTER   LEVEL"};
    return QString::fromLatin1(captions[index]);
}

// Turns a timer on; one already running keeps its phase.
void StartIfStopped(QTimer &timer)
{
    if (!timer.isActive())
        timer.start();
}

// The design's name for a control, so that it can be found by it.
template <typename Widget>
Widget *Named(Widget *widget, const QString &name, int index = -1)
{
    widget->setObjectName(index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index));
    return widget;
}

} // namespace

frmZuppix::frmZuppix(const ProgramFolders &folders, SoundCue &sound, GameController &controller)
    : m_folders(folders)
    , m_sound(sound)
    , m_controller(controller)
    , m_store(std::make_unique<ImageStore>())
{
    setWindowTitle(QStringLiteral("  Zuppix"));
    setWindowIcon(ImageStore::WindowIcon());

    CreateControls();
    CreateMenus();
    CreateZoomKeys();
    m_pauseWatch = new PauseWatch(this, fraZuppix, [this] {
        return m_board->cellArea().translated(m_board->pos());
    });
    // The normal size is the client area's, below the menu bar.
    resize(TwipsSize(11880, 8310) + QSize(0, menuBar()->sizeHint().height()));

    // Found under their names, as the controls are: the window's tests tick them.
    const std::pair<QTimer *, const char *> timers[] = {
        {&tmrChooseDiff, "tmrChooseDiff"}, {&tmrFinalScore, "tmrFinalScore"}, {&tmrWinner, "tmrWinner"},
        {&tmrDuckAnim, "tmrDuckAnim"},     {&tmrClickMe, "tmrClickMe"},       {&tmrAnim, "tmrAnim"}};
    for (const auto &[timer, name] : timers) {
        timer->setParent(this);
        timer->setObjectName(QLatin1String(name));
    }
    tmrChooseDiff.setInterval(500);
    tmrFinalScore.setInterval(250);
    tmrWinner.setInterval(100);
    tmrDuckAnim.setInterval(100);
    tmrClickMe.setInterval(1000);
    tmrAnim.setInterval(10);
    connect(&tmrChooseDiff, &QTimer::timeout, this, &frmZuppix::tmrChooseDiff_Timer);
    connect(&tmrFinalScore, &QTimer::timeout, this, &frmZuppix::tmrFinalScore_Timer);
    connect(&tmrWinner, &QTimer::timeout, this, &frmZuppix::tmrWinner_Timer);
    connect(&tmrDuckAnim, &QTimer::timeout, this, &frmZuppix::tmrDuckAnim_Timer);
    connect(&tmrClickMe, &QTimer::timeout, this, &frmZuppix::tmrClickMe_Timer);
    connect(&tmrAnim, &QTimer::timeout, this, &frmZuppix::tmrAnim_Timer);
    tmrDuckAnim.start();
    tmrClickMe.start();
    tmrAnim.start();

    Subscribe();
    Form_Load();
}

void frmZuppix::Subscribe()
{
    GameController &game = m_controller;
    connect(&game, &GameController::phaseChanged, this, &frmZuppix::ShowPhase);
    connect(m_pauseWatch, &PauseWatch::input, &game, &GameController::pauseInput);
    connect(&game, &GameController::targetShown, this, &frmZuppix::ShowTarget);
    connect(&game, &GameController::blockHit, this, &frmZuppix::HideBlock);
    connect(&game, &GameController::targetCleared, this, &frmZuppix::ColourMarker);
    connect(&game, &GameController::levelDone, this, &frmZuppix::ShowLevelDone);
    connect(&game, &GameController::levelLost, this, &frmZuppix::ShowLevelLost);
    connect(&game, &GameController::levelReset, this, &frmZuppix::BlackenMarkers);
    connect(&game, &GameController::recordReplaced, this, &frmZuppix::ShowRecord);
    connect(&game, &GameController::gameWon, this, [this] { m_sound.Play(Cue::GameWon); });
    // The controller holds nothing locked while the player types.
    connect(&game, &GameController::nameWanted, this,
            [this](Difficulty difficulty) { m_controller.EnterName(AskName(NameBoxTitle(difficulty))); });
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
    m_controller.disconnect(this);
    m_controller.Stop();
}

void frmZuppix::CreateControls()
{
    auto *client = new QWidget(this);
    PaintBlack(client);
    setCentralWidget(client);

    fraZuppix = new CaptionFrame(client, Twips(120, 240, 11655, 7695), QStringLiteral("        Zuppix "),
                                 Font(Face::SansSerif, 18), Color(Red));
    Named(fraZuppix, QStringLiteral("fraZuppix"));
    QWidget *frame = fraZuppix;

    // The board, ladder, markers and lines lie below every other control.
    m_board = new Board(frame);
    m_board->setObjectName(QStringLiteral("board"));
    connect(m_board, &Board::cellPressed, this, &frmZuppix::lblgrid_MouseDown);

    lblDiffLevel = new Label(frame, Twips(7560, 360, 3855, 255), QString(),
                             {Color(Yellow), Color(Black), Font(Face::Serif, 13.5), true, false});
    Shape1 = new Shape(frame, Twips(9120, 5880, 2295, 1095), Color(0x0000C0));
    Shape1->hide();
    lblFinalScore = new Label(frame, Twips(9480, 6120, 1695, 495), QString(),
                              {Color(0xC0C0FF), std::nullopt, Font(Face::SansSerif, 24), true, false});
    lblFinalScore->setToolTip(QStringLiteral("Your final score"));
    lblFinalScore->hide();

    imgDuck = new Image(frame, Twips(5160, 5400, 1575, 1845), true);
    imgDuck->setPixmap(ImageStore::DecodedDuckFrame(0));
    imgDuck->setToolTip(QStringLiteral("Click Me"));
    connect(imgDuck, &Label::clicked, this, &frmZuppix::imgDuck_Click);
    imgClickMe = new Image(frame, Twips(6720, 5760, 855, 615), true);
    imgClickMe->setPixmap(ImageStore::ClickMe());
    imgClickMe->setToolTip(QStringLiteral("Click me (or the duck)"));
    connect(imgClickMe, &Label::clicked, this, &frmZuppix::imgClickMe_Click);

    lblVisitSite = new Label(frame, Twips(4920, 7320, 2175, 255), PublisherAddress,
                             {Color(Yellow), Color(Black), Font(Face::SansSerif, 9.75, true, true), true, false});
    lblVisitSite->setToolTip(QStringLiteral("Click to visit ") + PublisherDomain);
    lblVisitSite->setCursor(Qt::PointingHandCursor);
    connect(lblVisitSite, &Label::clicked, this, &frmZuppix::lblVisitSite_Click);

    Image1 = new Image(frame, Twips(360, 0, 495, 495), false);
    Image1->setPixmap(ImageStore::Staircase());
    m_icon = new IconAnimation(this, *m_store, Image1, 0);

    // The message stands above the markers and covers their empty lower right corner.
    lblLoser = new Label(frame, Twips(9480, 3840, 1935, 1215), QString(),
                         {Color(Red), std::nullopt, Font(Face::Serif, 18), false, false});
    lblLoser->hide();
    for (auto [widget, name] : std::initializer_list<std::pair<QWidget *, const char *>> {
             {lblDiffLevel, "lblDiffLevel"}, {Shape1, "Shape1"}, {lblFinalScore, "lblFinalScore"},
             {imgDuck, "imgDuck"}, {imgClickMe, "imgClickMe"}, {lblVisitSite, "lblVisitSite"}, {Image1, "Image1"},
             {lblLoser, "lblLoser"}})
        Named(widget, QString::fromLatin1(name));

    // Buttons and options lie above every label, picture, shape and line.
    const QFont buttonFont = Font(Face::Serif, 9.75);
    cmdPlay = new Button(frame, Twips(2400, 2640, 735, 735), QStringLiteral("Play"), Font(Face::Serif, 12), Color(0x00C000));
    cmdPlay->setToolTip(QStringLiteral("Click to start palying Zuppix"));
    cmdProceed = new Button(frame, Twips(2160, 5760, 1215, 495), QStringLiteral("Continue"), buttonFont, Color(Mauve));
    cmdProceed->setToolTip(QStringLiteral("Click to start next level"));
    cmdProceed->hide();
    cmdRestart = new Button(frame, Twips(600, 6360, 1215, 495), QStringLiteral("Restart"), buttonFont, Color(Mauve));
    cmdRestart->setToolTip(QStringLiteral("Click to restart game"));
    cmdExit = new Button(frame, Twips(2160, 6360, 1215, 495), QStringLiteral("Exit"), buttonFont, Color(Red));
    cmdExit->setToolTip(QStringLiteral("Click to exit game"));
    cmdRepeat = new Button(frame, Twips(3720, 6360, 1215, 495), QStringLiteral("Repeat"), buttonFont, Color(Mauve));
    cmdRepeat->setToolTip(QStringLiteral("Click to repeat current level"));
    cmdHelp = new Button(frame, Twips(2160, 6960, 1215, 495), QStringLiteral("Help"), buttonFont, Color(Mauve));
    cmdHelp->setToolTip(QStringLiteral("Click for game instructions"));
    cmdLoadGame = new Button(frame, Twips(9480, 7080, 1815, 375), QStringLiteral("Load Saved Game"),
                             Font(Face::SansSerif, 8.25), Color(Mauve));
    cmdLoadGame->hide();
    for (auto [button, name] : std::initializer_list<std::pair<Button *, const char *>> {
             {cmdPlay, "cmdPlay"}, {cmdProceed, "cmdProceed"}, {cmdRestart, "cmdRestart"}, {cmdExit, "cmdExit"},
             {cmdRepeat, "cmdRepeat"}, {cmdHelp, "cmdHelp"}, {cmdLoadGame, "cmdLoadGame"}})
        Named(button, QString::fromLatin1(name));
    connect(cmdPlay, &QPushButton::clicked, this, &frmZuppix::cmdPlay_Click);
    connect(cmdProceed, &QPushButton::clicked, this, &frmZuppix::cmdProceed_Click);
    connect(cmdRestart, &QPushButton::clicked, this, &frmZuppix::cmdRestart_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmZuppix::cmdExit_Click);
    connect(cmdRepeat, &QPushButton::clicked, this, &frmZuppix::cmdRepeat_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmZuppix::cmdHelp_Click);
    connect(cmdLoadGame, &QPushButton::clicked, this, &frmZuppix::cmdLoadGame_Click);

    struct OptionSpec {
        const char *caption;
        int top, width;
        Bgr text;
        const char *tip;
    };
    static const OptionSpec options[] = {
        {"Beginner ", 5520, 1455, 0xC0C0FF, "Recommended for new players"},
        {"Intermediate", 6000, 1815, 0x8080FF, "Recommended for those who like to rock"},
        {"Master", 6480, 1215, 0x0000FF, "Recommended for the insane"},
    };
    for (int i = 0; i < DifficultyCount; ++i) {
        const OptionSpec &o = options[i];
        optDiff[i] = new OptionButton(frame, Twips(9480, o.top, o.width, 375), QString::fromLatin1(o.caption),
                                      Font(Face::Serif, 12), Color(o.text));
        optDiff[i]->setToolTip(QString::fromLatin1(o.tip));
        Named(optDiff[i], QStringLiteral("optDiff"), i);
        optDiff[i]->hide();
        // Turning an option on is the choice of difficulty.
        connect(optDiff[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optDiff_Click(i);
        });
    }

    QWidget::setTabOrder(cmdExit, cmdPlay);
    QWidget::setTabOrder(cmdPlay, cmdRestart);
    QWidget::setTabOrder(cmdRestart, cmdRepeat);
    QWidget::setTabOrder(cmdRepeat, cmdProceed);
    QWidget::setTabOrder(cmdProceed, optDiff[0]);
    QWidget::setTabOrder(optDiff[0], optDiff[1]);
    QWidget::setTabOrder(optDiff[1], optDiff[2]);
    QWidget::setTabOrder(optDiff[2], cmdHelp);
    QWidget::setTabOrder(cmdHelp, cmdLoadGame);

    // The banner belongs to the window, in the strip above the frame.
    lblAd = new Label(client, Twips(m_adLeft, 0, 2175, 255), PublisherDomain,
                      {Color(Yellow), Color(Black), Font(Face::SansSerif, 9.75), true, false});
    Named(lblAd, QStringLiteral("lblAd"));

    // Everything below the menu bar is the scene that the zoom scales.
    m_scene = new Scene(client, TwipsSize(11880, 8310));
    connect(m_scene, &Scene::zoomChanged, this, [this](qreal zoom) {
        m_store->ShowAtScale(zoom * devicePixelRatio());
        imgClickMe->setPixmap(ImageStore::ClickMe());
    });
}

void frmZuppix::CreateMenus()
{
    QMenu *mnuGame = menuBar()->addMenu(QStringLiteral("&Game"));
    mnuNewGame = mnuGame->addAction(QStringLiteral("&New Game"), this, &frmZuppix::mnuNewGame_Click);
    mnuGame->addSeparator();
    mnuSave = mnuGame->addAction(QStringLiteral("&Save Game"), this, &frmZuppix::mnuSave_Click);
    mnuLoad = mnuGame->addAction(QStringLiteral("&Load Game"), this, &frmZuppix::mnuLoad_Click);
    mnuGame->addSeparator();
    mnuHighScores = mnuGame->addAction(QStringLiteral("&High Scores"), this, &frmZuppix::mnuHighScores_Click);
    mnuStatistics = mnuGame->addAction(QStringLiteral("S&tatistics"), this, &frmZuppix::mnuStatistics_Click);
    // F4, as the games that came with Windows open their statistics.
    mnuStatistics->setShortcut(QKeySequence(Qt::Key_F4));
    mnuGame->addSeparator();
    mnuExit = mnuGame->addAction(QStringLiteral("E&xit"), this, &frmZuppix::mnuExit_Click);

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHowToPlay = mnuHelp->addAction(QStringLiteral("&How To Play Zuppix"), this, &frmZuppix::mnuHowToPlay_Click);
    mnuScoring = mnuHelp->addAction(QStringLiteral("&Zuppix Scoring System"), this, &frmZuppix::mnuScoring_Click);
    mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Zuppix"), this, &frmZuppix::mnuAbout_Click);
    for (auto [action, name] : std::initializer_list<std::pair<QAction *, const char *>> {
             {mnuNewGame, "mnuNewGame"}, {mnuSave, "mnuSave"}, {mnuLoad, "mnuLoad"}, {mnuHighScores, "mnuHighScores"}, {mnuStatistics, "mnuStatistics"},
             {mnuExit, "mnuExit"}, {mnuHowToPlay, "mnuHowToPlay"}, {mnuScoring, "mnuScoring"}, {mnuAbout, "mnuAbout"}})
        Named(action, QString::fromLatin1(name));
}

void frmZuppix::CreateZoomKeys()
{
    // Keys only: the menus stay as they are.
    const auto key = [this](const QKeySequence &sequence, void (frmZuppix::*handler)()) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, handler);
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_0), &frmZuppix::ZoomToggle);
    key(QKeySequence(Qt::CTRL | Qt::Key_Plus), &frmZuppix::ZoomIn);
    key(QKeySequence(Qt::CTRL | Qt::Key_Equal), &frmZuppix::ZoomIn); // + without Shift
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), &frmZuppix::ZoomOut);
}

void frmZuppix::setZoomChoice(ZoomChoice choice)
{
    m_scene->setChoice(choice);
}

void frmZuppix::ZoomToggle()
{
    setZoomChoice(zoomChoice().toggled());
    Q_EMIT zoomChosen(zoomChoice());
}

void frmZuppix::ZoomIn()
{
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
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setLabelText(QStringLiteral("Enter name:"));
    dialog.setTextValue(QString());
    // The box is as wide as its text field: wide enough for the whole title
    // beside the title bar's icon and buttons.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setMinimumWidth(metrics.horizontalAdvance(title) + 8 * metrics.height());
    // A cancelled box gives the empty text, as an empty entry does.
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void frmZuppix::Form_Load()
{
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));

    m_winnerStep = -1;
    m_duckFrame = -1;
    m_blinkOn = true;
    m_clickMeOn = true;

    if (const FileResult read = m_controller.NewGame(); !read.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(read));

    m_sound.Open(m_folders.clips);
    m_sound.Play(Cue::StartUp);
    StartIfStopped(m_icon->tmrIcon());
}

namespace {

// What each phase shows: the commands it offers and its message.
struct PhaseLook {
    bool options = false;     // the difficulty options and Load Game
    bool play = false;
    bool repeat = false;
    bool proceed = false;
    bool restart = false;
    const char *message = nullptr; // lblLoser's text; none: hidden
    bool finalScore = false;
};

PhaseLook LookOf(Phase phase)
{
    switch (phase) {
    case Phase::Choosing:
        return {.options = true, .message = "Choose A Difficulty Level"};
    case Phase::Ready:
        return {.play = true};
    case Phase::Playing:
    case Phase::Pause:
        return {};
    case Phase::Failed:
        return {.repeat = true, .restart = true, .message = " Too Slow!   Try Again"};
    case Phase::LevelDone:
        return {.proceed = true, .restart = true};
    case Phase::Won:
        return {.restart = true, .message = " Good Job!   You  Win", .finalScore = true};
    case Phase::Suspended:
        return {.message = " Paused   Press P To Go On"};
    }
    return {};
}

} // namespace

void frmZuppix::ShowPhase(Phase phase)
{
    const Phase before = std::exchange(m_phase, phase);
    const PhaseLook look = LookOf(phase);

    for (int i = 0; i < DifficultyCount; ++i) {
        if (look.options)
            SetOption(i, false);
        optDiff[i]->setVisible(look.options);
    }
    if (look.options)
        lblDiffLevel->clear();
    else if (m_controller.state().difficulty != Difficulty::None)
        lblDiffLevel->setText(DifficultyCaption(static_cast<int>(m_controller.state().difficulty) - 1));
    cmdLoadGame->setVisible(look.options);
    cmdPlay->setVisible(look.play);
    cmdRepeat->setVisible(look.repeat);
    cmdProceed->setVisible(look.proceed);
    cmdRestart->setVisible(look.restart);

    if (look.message)
        lblLoser->setText(QString::fromLatin1(look.message));
    if (look.finalScore)
        lblFinalScore->setText(QString::number(m_controller.state().finalScore));
    lblLoser->setVisible(look.message != nullptr);
    m_pauseWatch->setPaused(phase == Phase::Suspended);
    Shape1->setVisible(look.finalScore);
    lblFinalScore->setVisible(look.finalScore);

    // The board shows nothing but a running target, which the controller places next.
    ClearGrid();
    PaintBoardNow();
    if (look.options)
        StartIfStopped(tmrChooseDiff);
    else
        tmrChooseDiff.stop();
    // The winner animation starts only once the High Scores window has closed.
    tmrWinner.stop();
    if (look.finalScore)
        tmrFinalScore.start();
    else
        tmrFinalScore.stop();
    if (before == Phase::Pause && phase == Phase::Playing)
        QApplication::beep();
}

void frmZuppix::ShowTarget(const game::TargetInfo &target)
{
    ClearGrid();
    const QColor color = Color(LevelColor(target.level));
    for (int cell : target.cells)
        m_board->setCell(cell - 1, color);
    PaintBoardNow(); // its time starts once the player can see it
    m_controller.targetOnScreen(game::Clock::now());
}

void frmZuppix::HideBlock(int cell)
{
    m_board->setCell(cell - 1, std::nullopt);
    PaintBoardNow(); // the block vanishes as the button goes down
}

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
        ShowTries(level, state.tries[level]);
        ShowScore(level, state.levelScore[level]);
    }
}

void frmZuppix::ShowLevelDone(int level, int tries, int score)
{
    ShowTries(level, tries);
    ShowScore(level, score);
    if (level < LevelCount)
        m_sound.Play(Cue::LevelCompleted);
}

void frmZuppix::ShowLevelLost(int level, int tries)
{
    ShowTries(level, tries);
}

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
    for (int level = 1; level <= LevelCount; ++level) {
        for (int target = 1; target <= TargetsPerLevel(level); ++target)
            m_board->setMarker(level, target, Color(Black));
    }
}

void frmZuppix::ClearLadder()
{
    for (int level = 1; level <= LevelCount; ++level) {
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
    m_board->paintNow();
}

void frmZuppix::ShowTries(int level, int tries)
{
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
    OptionButton *option = optDiff[index];
    if (option->isChecked() == on)
        return;
    // An exclusive group never lets its chosen option go off by itself.
    option->setAutoExclusive(on);
    option->setChecked(on);
    option->setAutoExclusive(true);
}

void frmZuppix::optDiff_Click(int Index)
{
    m_sound.Play(Cue::Difficulty);
    m_controller.ChooseDifficulty(static_cast<Difficulty>(Index + 1));
}

void frmZuppix::cmdRestart_Click()
{
    m_controller.Restart();
    m_sound.Play(Cue::Restart);
}

void frmZuppix::cmdPlay_Click()
{
    m_controller.Play();
}

void frmZuppix::cmdProceed_Click()
{
    m_controller.Continue();
}

void frmZuppix::cmdRepeat_Click()
{
    m_controller.Repeat();
}

void frmZuppix::lblgrid_MouseDown(int Index, quint64 pressedAt)
{
    m_controller.hit(Index + 1, m_eventClock.Map(pressedAt, game::Clock::now()));
}

void frmZuppix::ShowFinalScoreOffered(Difficulty difficulty, const FileResult &entered)
{
    m_session.ViewLevel = difficulty;
    if (!entered.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(entered));
    ShowHighScores();
    m_winnerStep = -1;
    tmrWinner.start();
}

void frmZuppix::ShowHistoryProblem(const FileResult &result)
{
    PauseForWindow();
    QMessageBox::warning(this, windowTitle(), HistoryMessage(result));
}

void frmZuppix::cmdExit_Click()
{
    ClearGrid();
    // Nothing runs after Exit: every timer stops and the event loop ends.
    m_controller.Stop();
    for (QTimer *timer : {&tmrChooseDiff, &tmrFinalScore, &tmrWinner, &tmrDuckAnim,
                          &tmrClickMe, &tmrAnim, &m_icon->tmrIcon(), &m_icon->tmrIconWait()})
        timer->stop();
    QCoreApplication::exit(0);
}

void frmZuppix::mnuExit_Click()
{
    cmdExit_Click();
}

void frmZuppix::cmdHelp_Click()
{
    mnuHowToPlay_Click();
}

void frmZuppix::mnuNewGame_Click()
{
    Form_Load();
}

void frmZuppix::cmdLoadGame_Click()
{
    mnuLoad_Click();
}

void frmZuppix::imgDuck_Click()
{
    m_sound.Play(Cue::Duck);
}

void frmZuppix::imgClickMe_Click()
{
    imgDuck_Click();
}

void frmZuppix::lblVisitSite_Click()
{
    OpenWebAddress(lblVisitSite->text());
}

void frmZuppix::tmrChooseDiff_Timer()
{
    if (!tmrChooseDiff.isActive())
        return;
    lblLoser->setVisible(!m_blinkOn);
    m_blinkOn = !m_blinkOn;
}

void frmZuppix::tmrFinalScore_Timer()
{
    if (!tmrFinalScore.isActive())
        return;
    lblFinalScore->setVisible(!m_blinkOn);
    m_blinkOn = !m_blinkOn;
}

void frmZuppix::tmrWinner_Timer()
{
    if (!tmrWinner.isActive())
        return;
    ++m_winnerStep;
    if (m_winnerStep == int(WinnerCells.size())) {
        ClearGrid();
        m_winnerStep = -1;
        return;
    }
    m_board->setCell(WinnerCells[m_winnerStep], Color(StepColor(m_winnerStep)));
}

void frmZuppix::tmrDuckAnim_Timer()
{
    StepDuck(m_duckFrame, imgDuck, *m_store);
}

void frmZuppix::tmrClickMe_Timer()
{
    Blink(m_clickMeOn, imgClickMe);
}

void frmZuppix::tmrAnim_Timer()
{
    m_adLeft += 30;
    if (m_adLeft > 12000) {
        m_adLeft = 0;
        lblAd->setTextColor(Color(LevelColor(int(LevelCount * m_random.generateDouble()) + 1)));
    }
    m_scene->move(lblAd, Twips(m_adLeft, 0));
}

void frmZuppix::PauseForWindow()
{
    m_controller.pauseInput(PauseInput::FocusLost, game::Clock::now());
}

void frmZuppix::Notify(const QString &message)
{
    PauseForWindow();
    QMessageBox::information(this, QStringLiteral("Zuppix"), message);
}

void frmZuppix::mnuSave_Click()
{
    if (const auto problem = m_controller.SaveProblem()) {
        Notify(FailureMessage(*problem));
        return;
    }
    RunFileHandler(false);
    // A finished save must not look like a finished load to the next Load Game.
    m_session.FileDone = false;
}

void frmZuppix::mnuLoad_Click()
{
    if (const FileResult problem = m_controller.LoadProblem(); !problem.ok) {
        Notify(FailureMessage(problem));
        return;
    }
    RunFileHandler(true);
    if (m_session.FileDone) {
        m_sound.Play(Cue::Difficulty);
        m_session.FileDone = false;
        ClearGrid();
    }
    m_session.LoadMode = false;
    // The won game's final score and winner animation end here, loaded or not.
    Shape1->hide();
    lblFinalScore->hide();
    tmrWinner.stop();
    tmrFinalScore.stop();
}

void frmZuppix::RunFileHandler(bool loadMode)
{
    PauseForWindow();
    m_session.LoadMode = loadMode;
    frmFileHandler window(this, m_controller, m_session, *m_store);
    window.exec();
}

void frmZuppix::mnuHighScores_Click()
{
    PauseForWindow();
    frmHighScores window(this, m_controller.highScores(), m_session, *m_store);
    m_openHighScores = &window;
    window.exec();
}

void frmZuppix::mnuStatistics_Click()
{
    PauseForWindow();
    const GameController::WrittenHistory written = m_controller.History();
    frmStatistics window(this, *m_store, written.history, written.currentGame, m_controller.state().difficulty,
                         written.problem);
    window.exec();
}

void frmZuppix::ShowHighScores()
{
    // Won behind an open High Scores window: refresh it rather than open a second.
    if (m_openHighScores) {
        m_openHighScores->LevelSelect();
        return;
    }
    mnuHighScores_Click();
}

void frmZuppix::mnuHowToPlay_Click()
{
    PauseForWindow();
    frmHowToPlay window(this, *m_store);
    window.exec();
}

void frmZuppix::mnuScoring_Click()
{
    PauseForWindow();
    frmScoring window(this, *m_store);
    window.exec();
}

void frmZuppix::mnuAbout_Click()
{
    PauseForWindow();
    frmAbout::ShowModal(this, *m_store, m_sound);
}

} // namespace zuppix::ui
