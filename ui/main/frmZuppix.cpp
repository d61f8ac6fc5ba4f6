#include "ui/main/frmZuppix.h"

#include "ui/Controls.h"
#include "ui/FileMessages.h"
#include "ui/Look.h"
#include "ui/Publisher.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/dialogs/frmHighScores.h"
#include "ui/dialogs/frmHowToPlay.h"
#include "ui/dialogs/frmScoring.h"
#include "ui/IconAnimation.h"
#include "ui/ImageStore.h"
#include "ui/SoundCue.h"

#include <QApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

namespace zuppix::ui {

namespace {

using namespace Colors;

// Ladder and marker rows come in five groups of three, level with the board's rows.
int LadderTop(int index)
{
    return 720 + 960 * (index / 3) + 240 * (index % 3);
}

int MarkerLeft(int target)
{
    return 7560 + 1320 * ((target - 1) / 5) + 240 * ((target - 1) % 5);
}

QString LevelTip(int level)
{
    const int blocks = BlocksPerTarget(level);
    return blocks == 1 ? QStringLiteral("Each target consists of 1 block")
                       : QStringLiteral("Each target consists of %1 blocks").arg(blocks);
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

QString AskName(QWidget *parent, const QString &title)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(QString::fromLatin1(HighScores::NamePromptText));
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

} // namespace

frmZuppix::frmZuppix(const QString &programFolder, SoundCue &sound)
    : frmZuppix(ProgramFolders {programFolder, programFolder}, sound)
{
}

frmZuppix::frmZuppix(const ProgramFolders &folders, SoundCue &sound)
    : m_folders(folders)
    , m_sound(sound)
    , m_game([this] { return Random(); })
    , m_highScores(folders.data)
    , m_savedGames(folders.data)
    , m_historyWriter(folders.data)
    , m_recorder([this](QList<ReactionRecord> records) { m_historyWriter.Append(std::move(records)); })
    , m_namePrompt([this](const QString &title) { return AskName(this, title); })
    , m_store(std::make_unique<ImageStore>(this, sound))
{
    setWindowTitle(QStringLiteral("  Zuppix"));
    setWindowIcon(ImageStore::WindowIcon());

    CreateControls();
    CreateMenus();
    CreateZoomKeys();
    // The normal size is the client area's, below the menu bar.
    resize(TwipsSize(11880, 8310) + QSize(0, menuBar()->sizeHint().height()));

    tmrWait.setInterval(PauseMs);
    tmrChooseDiff.setInterval(500);
    tmrFinalScore.setInterval(250);
    tmrWinner.setInterval(100);
    tmrDuckAnim.setInterval(100);
    tmrClickMe.setInterval(1000);
    tmrAnim.setInterval(10);
    connect(&tmrPlay, &DeadlineTimer::timeout, this, &frmZuppix::tmrPlay_Timer);
    connect(&tmrWait, &DeadlineTimer::timeout, this, &frmZuppix::tmrWait_Timer);
    connect(&tmrChooseDiff, &QTimer::timeout, this, &frmZuppix::tmrChooseDiff_Timer);
    connect(&tmrFinalScore, &QTimer::timeout, this, &frmZuppix::tmrFinalScore_Timer);
    connect(&tmrWinner, &QTimer::timeout, this, &frmZuppix::tmrWinner_Timer);
    connect(&tmrDuckAnim, &QTimer::timeout, this, &frmZuppix::tmrDuckAnim_Timer);
    connect(&tmrClickMe, &QTimer::timeout, this, &frmZuppix::tmrClickMe_Timer);
    connect(&tmrAnim, &QTimer::timeout, this, &frmZuppix::tmrAnim_Timer);
    tmrDuckAnim.start();
    tmrClickMe.start();
    tmrAnim.start();

    Form_Load();
}

frmZuppix::~frmZuppix() = default;

void frmZuppix::CreateControls()
{
    auto *client = new QWidget(this);
    PaintBlack(client);
    setCentralWidget(client);

    fraZuppix = new CaptionFrame(client, Twips(120, 240, 11655, 7695), QStringLiteral("        Zuppix "),
                                 Font(Face::SansSerif, 18), Color(Red));
    QWidget *frame = fraZuppix;

    // Lines lie below everything else; the thin red cross over the wide grey one.
    struct LineSpec {
        int index, x1, y1, x2, y2;
        Bgr color;
        int width;
    };
    static const LineSpec lineSpecs[] = {
        {0, 1320, 600, 1320, 5400, Grey, 1}, {1, 2280, 600, 2280, 5400, Grey, 1},
        {2, 3240, 600, 3240, 5400, Grey, 1}, {3, 4200, 600, 4200, 5400, Grey, 1},
        {4, 360, 600, 360, 5400, Grey, 1},   {5, 5160, 600, 5160, 5400, Grey, 1},
        {6, 360, 600, 5160, 600, Grey, 1},   {7, 360, 5400, 5160, 5400, Grey, 1},
        {8, 360, 1560, 5160, 1560, Grey, 1}, {9, 360, 4440, 5160, 4440, Grey, 1},
        {10, 360, 3480, 5160, 3480, Grey, 1}, {11, 360, 2520, 5160, 2520, Grey, 1},
        {16, 360, 6600, 5160, 6600, Grey, 2}, {17, 2760, 5640, 2760, 7560, Grey, 2},
        {18, 360, 6600, 5160, 6600, Red, 1},  {19, 2760, 5640, 2760, 7560, Red, 1},
    };
    for (const LineSpec &l : lineSpecs)
        lines[l.index] = new Line(frame, l.x1, l.y1, l.x2, l.y2, Color(l.color), l.width);

    for (int i = 0; i < CellCount; ++i) {
        const int row = i / BoardColumns;
        const int column = i % BoardColumns;
        auto *cell = new Label(frame, Twips(480 + 960 * column, 720 + 960 * row, 735, 735));
        cell->setLook({Qt::black, Color(0xFFC0FF), Font(Face::SansSerif, 8.25), true, true});
        cell->setFillsOwnBox(true); // shown and hidden at every target and hit
        cell->hide();
        connect(cell, &Label::mouseDown, this, [this, i](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos) {
            lblgrid_MouseDown(i, button, modifiers, pos);
        });
        connect(cell, &Label::clicked, this, [this, i] { lblgrid_Click(i); });
        lblgrid[i] = cell;
    }

    // Scores, tries and markers start as Form_Load shows them, black; each
    // colour change is a palette change, hundreds of them at start-up.
    const QFont ladderFont = Font(Face::SansSerif, 8.25);
    const LabelLook blank {Qt::black, Color(Black), ladderFont, true, true};
    const LabelLook marker {Qt::black, Color(Black), ladderFont, false, true};
    for (int i = 0; i < LevelCount; ++i) {
        const int level = i + 1;
        const int top = LadderTop(i);
        lblScores[i] = new Label(frame, Twips(5400, top, 615, 255), QStringLiteral("0"), blank);
        lblScores[i]->setToolTip(QStringLiteral("Total points for this level"));
        lblTries[i] = new Label(frame, Twips(6000, top, 495, 255), QStringLiteral("0"), blank);
        lblTries[i]->setToolTip(QStringLiteral("Number of tries to complete this level"));
        lblLevels[i] = new Label(frame, Twips(6600, top, 855, 255), QStringLiteral("Level %1").arg(level),
                                 {Qt::black, Color(LevelColor(level)), ladderFont, true, true});
        lblLevels[i]->setToolTip(LevelTip(level));
        for (Label *label : {lblScores[i], lblTries[i]})
            label->setFillsOwnBox(true);
        for (int target = 1; target <= MarkersPerLevel; ++target) {
            Label *box = new Label(frame, Twips(MarkerLeft(target), top, 255, 255), QString(), marker);
            box->setFillsOwnBox(true); // recoloured at every target
            lblmarker[MarkerIndex(level, target)] = box;
        }
    }

    Label1 = new Label(frame, Twips(5400, 360, 1095, 255), QStringLiteral(" Score    Tries"),
                       {Color(Yellow), Color(Black), Font(Face::SansSerif, 8.25, false), false, false});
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
        optDiff[i]->hide();
        // Turning an option on, by the player or by a load, is the choice of difficulty.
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
    mnuGame->addSeparator();
    mnuExit = mnuGame->addAction(QStringLiteral("E&xit"), this, &frmZuppix::mnuExit_Click);

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHowToPlay = mnuHelp->addAction(QStringLiteral("&How To Play Zuppix"), this, &frmZuppix::mnuHowToPlay_Click);
    mnuScoring = mnuHelp->addAction(QStringLiteral("&Zuppix Scoring System"), this, &frmZuppix::mnuScoring_Click);
    mnuHelp->addSeparator();
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Zuppix"), this, &frmZuppix::mnuAbout_Click);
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

double frmZuppix::Random()
{
    return m_random.generateDouble();
}

void frmZuppix::Form_Load()
{
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));

    m_winnerStep = -1;
    m_duckFrame = -1;
    m_blinkOn = true;
    m_clickMeOn = true;

    m_game.StartUp();
    m_newGame = true;
    ClearLadder();
    for (Label *marker : lblmarker)
        marker->hide();
    ClearMarkers();
    // A target or pause in progress ends here, so no stale tick counts a try
    // or starts a level while the difficulty is being chosen.
    ShowPhase();

    if (const FileResult read = m_highScores.ReadHighScores(); !read.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(read));

    m_sound.Open(m_folders.clips);
    m_sound.Play(Cue::StartUp);
    StartIfStopped(m_icon->tmrIcon());
}

void frmZuppix::ShowPhase()
{
    const Phase phase = m_game.phase();
    const bool choosing = phase == Phase::Choosing;
    const bool won = phase == Phase::Won;

    for (int i = 0; i < DifficultyCount; ++i) {
        if (choosing)
            SetOption(i, false);
        optDiff[i]->setVisible(choosing);
    }
    if (choosing)
        lblDiffLevel->clear();
    cmdLoadGame->setVisible(choosing);
    cmdPlay->setVisible(phase == Phase::Ready);
    cmdRepeat->setVisible(phase == Phase::Failed);
    cmdProceed->setVisible(phase == Phase::LevelDone);
    cmdRestart->setVisible(phase == Phase::Failed || phase == Phase::LevelDone || won);

    switch (phase) {
    case Phase::Choosing:
        lblLoser->setText(QStringLiteral("Choose A Difficulty Level"));
        break;
    case Phase::Failed:
        lblLoser->setText(QStringLiteral(" Too Slow!   Try Again"));
        break;
    case Phase::Won:
        lblLoser->setText(QStringLiteral(" Good Job!   You  Win"));
        lblFinalScore->setText(QString::number(m_game.state().finalScore));
        break;
    default:
        break;
    }
    lblLoser->setVisible(choosing || phase == Phase::Failed || won);
    Shape1->setVisible(won);
    lblFinalScore->setVisible(won);

    // The board shows nothing but a running target.
    const QRegion shownBefore = ShownCells();
    ClearGrid();
    if (phase == Phase::Playing) {
        // A new target: it is shown and its time starts in the same step.
        tmrPlay.setInterval(m_game.TargetTime());
        m_recorder.targetShown(RunningTarget());
        ShowGrid();
        PaintBoardNow(shownBefore + ShownCells()); // its time starts once the player can see it
        m_recorder.targetStarted(game::Clock::now());
        tmrPlay.start();
    } else {
        tmrPlay.stop();
        m_recorder.targetWithdrawn(); // one that did not run out counts nothing
    }
    if (phase == Phase::Pause)
        tmrWait.start(PauseMs);
    else
        tmrWait.stop();
    if (choosing)
        StartIfStopped(tmrChooseDiff);
    else
        tmrChooseDiff.stop();
    // The winner animation starts only once the High Scores window has closed.
    tmrWinner.stop();
    if (won)
        tmrFinalScore.start();
    else
        tmrFinalScore.stop();
}

void frmZuppix::ClearGrid()
{
    for (Label *cell : lblgrid)
        cell->hide();
}

void frmZuppix::ClearMarkers()
{
    for (int level = 1; level <= LevelCount; ++level) {
        for (int target = 1; target <= TargetsPerLevel(level); ++target) {
            Label *marker = lblmarker[MarkerIndex(level, target)];
            marker->setBackground(Color(Black));
            marker->show();
        }
    }
}

void frmZuppix::ClearLadder()
{
    for (int i = 0; i < LevelCount; ++i) {
        for (Label *label : {lblTries[i], lblScores[i]}) {
            label->setBackground(Color(Black));
            label->setText(QStringLiteral("0"));
        }
    }
}

// Qt paints a change a few milliseconds after it is asked for; the board is
// what the player is timed on, so its changes go to the screen at once.
QRegion frmZuppix::ShownCells() const
{
    QRegion cells;
    for (const Label *cell : lblgrid) {
        if (!cell->isHidden())
            cells += cell->geometry();
    }
    return cells;
}

void frmZuppix::PaintBoardNow(const QRegion &changed)
{
    // Only the cells that changed: at a large zoom the whole board takes
    // milliseconds to paint and send to the screen.
    fraZuppix->repaint(changed);
}

void frmZuppix::ShowGrid()
{
    const QColor color = Color(LevelColor(m_game.state().level));
    for (int cell = 1; cell <= CellCount; ++cell) {
        if (m_game.state().occupied[cell]) {
            lblgrid[cell - 1]->setBackground(color);
            lblgrid[cell - 1]->show();
        }
    }
}

void frmZuppix::ShowTries(int level, qint16 tries)
{
    lblTries[level - 1]->setText(QString::number(tries));
    lblTries[level - 1]->setBackground(Color(LevelColor(level)));
}

void frmZuppix::ShowScore(int level, qint16 score)
{
    lblScores[level - 1]->setText(QString::number(score));
    lblScores[level - 1]->setBackground(Color(LevelColor(level)));
}

void frmZuppix::ColourMarker(int index, int level)
{
    lblmarker[index]->setBackground(Color(LevelColor(level)));
    lblmarker[index]->show();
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

void frmZuppix::optDiff_Click(int)
{
    for (int i = 0; i < DifficultyCount; ++i) {
        if (optDiff[i]->isChecked()) {
            m_game.ChooseDifficulty(static_cast<Difficulty>(i + 1));
            lblDiffLevel->setText(DifficultyCaption(i));
        }
    }
    if (!m_session.QuietSelect)
        m_sound.Play(Cue::Difficulty);
    ShowPhase();
}

void frmZuppix::cmdRestart_Click()
{
    m_game.Restart();
    m_newGame = true;
    ClearMarkers();
    ClearLadder();
    ShowPhase();
    m_sound.Play(Cue::Restart);
}

void frmZuppix::cmdPlay_Click()
{
    if (!m_game.Play())
        return;
    if (std::exchange(m_newGame, false))
        m_recorder.gameStarted();
    ShowPhase();
}

void frmZuppix::cmdProceed_Click()
{
    if (m_game.Continue())
        ShowPhase();
}

void frmZuppix::tmrWait_Timer()
{
    if (!tmrWait.isActive() || !m_game.EndPause())
        return;
    ShowPhase();
    QApplication::beep();
}

void frmZuppix::cmdRepeat_Click()
{
    const int level = m_game.state().level;
    if (!m_game.Repeat())
        return;
    // The failed level's markers go back to black; hidden ones stay hidden.
    for (int target = 1; target <= MarkersPerLevel; ++target)
        lblmarker[MarkerIndex(level, target)]->setBackground(Color(Black));
    ShowPhase();
}

void frmZuppix::lblgrid_MouseDown(int Index, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)
{
    HitCell(Index, m_eventClock.Map(lblgrid[Index]->pressTimestamp(), game::Clock::now()));
}

void frmZuppix::lblgrid_Click(int Index)
{
    HitCell(Index, game::Clock::now());
}

void frmZuppix::HitCell(int Index, game::Clock::time_point at)
{
    if (!lblgrid[Index]->isVisible())
        return;
    lblgrid[Index]->hide();
    PaintBoardNow(lblgrid[Index]->geometry()); // the block vanishes as the button goes down
    if (m_game.Hit(Index + 1))
        m_recorder.blockHit(Index + 1, at);
}

game::TargetInfo frmZuppix::RunningTarget() const
{
    const GameState &state = m_game.state();
    game::TargetInfo target {state.difficulty, state.level, state.targetNo, state.tries[state.level] + 1, {}};
    for (int cell = 1; cell <= CellCount; ++cell)
        if (state.occupied[cell])
            target.cells.append(cell);
    return target;
}

QList<int> frmZuppix::UnhitCells() const
{
    QList<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell)
        if (m_game.Shown(cell))
            cells.append(cell);
    return cells;
}

void frmZuppix::tmrPlay_Timer()
{
    if (!tmrPlay.isActive())
        return;
    const QList<int> unhit = UnhitCells();
    const Expiry expiry = m_game.Expire();
    if (expiry.kind != Expiry::Kind::None)
        m_recorder.targetEnded(unhit);
    switch (expiry.kind) {
    case Expiry::Kind::None:
        return;
    case Expiry::Kind::Failed:
        ShowTries(expiry.level, expiry.tries);
        ShowPhase();
        return;
    case Expiry::Kind::NextTarget:
        ColourMarker(expiry.marker, expiry.level);
        ShowPhase();
        return;
    case Expiry::Kind::LevelDone:
    case Expiry::Kind::Won:
        ColourMarker(expiry.marker, expiry.level);
        ShowTries(expiry.level, expiry.tries);
        ShowScore(expiry.level, expiry.score);
        ShowPhase();
        if (expiry.kind == Expiry::Kind::Won)
            PlayGameWon();
        else
            m_sound.Play(Cue::LevelCompleted);
        return;
    }
}

void frmZuppix::PlayGameWon()
{
    const GameState &state = m_game.state();
    m_sound.Play(Cue::GameWon);

    m_session.ViewLevel = state.difficulty;
    const FileResult entered = m_highScores.AddHighScore(state.difficulty, state.finalScore, m_namePrompt);
    if (!entered.ok)
        QMessageBox::warning(this, windowTitle(), FailureMessage(entered));
    ShowHighScores();

    m_winnerStep = -1;
    m_game.FinalScoreTaken();
    tmrWinner.start();
}

void frmZuppix::cmdExit_Click()
{
    ClearGrid();
    // Nothing runs after Exit: every timer stops and the event loop ends.
    tmrPlay.stop();
    tmrWait.stop();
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
    Label *cell = lblgrid[WinnerCells[m_winnerStep]];
    cell->setBackground(Color(StepColor(m_winnerStep)));
    cell->show();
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
        lblAd->setTextColor(Color(LevelColor(int(LevelCount * Random()) + 1)));
    }
    m_scene->move(lblAd, Twips(m_adLeft, 0));
}

void frmZuppix::Notify(const QString &message)
{
    QMessageBox::information(this, QStringLiteral("Zuppix"), message);
}

Difficulty frmZuppix::OptionDifficulty() const
{
    for (int i = 0; i < DifficultyCount; ++i)
        if (optDiff[i]->isChecked())
            return static_cast<Difficulty>(i + 1);
    return Difficulty::None;
}

void frmZuppix::mnuSave_Click()
{
    if (const auto problem = SavedGames::SaveCommandProblem(m_game.state().level)) {
        Notify(*problem);
        return;
    }
    RunFileHandler(false);
    // A finished save must not look like a finished load to the next Load Game.
    m_session.FileDone = false;
}

void frmZuppix::mnuLoad_Click()
{
    if (const auto problem = m_savedGames.LoadCommandProblem()) {
        Notify(*problem);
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
    m_session.LoadMode = loadMode;
    frmFileHandler window(this, m_savedGames, m_session, m_game, OptionDifficulty(), *m_store);
    connect(&window, &frmFileHandler::gameLoaded, this, &frmZuppix::LoadSavedGame);
    window.exec();
}

void frmZuppix::LoadSavedGame(const SavedGame &saved)
{
    m_game.Load(saved.difficulty, saved.levels, saved.tries, saved.levelScore);
    m_newGame = true;
    ClearMarkers();
    ClearLadder();
    for (int level = 1; level <= saved.levels; ++level) {
        for (int target = 1; target <= TargetsPerLevel(level); ++target)
            ColourMarker(MarkerIndex(level, target), level);
        ShowTries(level, saved.tries[level]);
        ShowScore(level, saved.levelScore[level]);
    }

    // Turning the saved option on is the choice of difficulty, which shows the
    // game ready to play; its clip is heard once the File Handler has closed.
    m_session.QuietSelect = true;
    for (int i = 0; i < DifficultyCount; ++i)
        SetOption(i, false);
    SetOption(static_cast<int>(saved.difficulty) - 1, true);
    m_session.QuietSelect = false;
}

void frmZuppix::mnuHighScores_Click()
{
    frmHighScores window(this, m_highScores, m_session, *m_store);
    m_openHighScores = &window;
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
    frmHowToPlay window(this, *m_store);
    window.exec();
}

void frmZuppix::mnuScoring_Click()
{
    frmScoring window(this, *m_store);
    window.exec();
}

void frmZuppix::mnuAbout_Click()
{
    m_store->ShowAbout();
}

} // namespace zuppix::ui
