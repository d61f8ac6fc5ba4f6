#pragma once

#include "game/Game.h"
#include "storage/HighScores.h"
#include "storage/HistoryWriter.h"
#include "storage/ReactionRecorder.h"
#include "storage/ProgramFolders.h"
#include "storage/SavedGames.h"
#include "ui/Session.h"
#include "ui/DeadlineTimer.h"
#include "ui/EventClock.h"
#include "ui/Zoom.h"

#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegion>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;

namespace zuppix::ui {

class Button;
class CaptionFrame;
class IconAnimation;
class Image;
class ImageStore;
class Label;
class Line;
class OptionButton;
class Shape;
class SoundCue;
class frmHighScores;

// The game window: the board, the level ladder, the target markers, the
// difficulty options and the commands. It shows what the rules decide.
class frmZuppix : public QMainWindow
{
    Q_OBJECT
public:
    frmZuppix(const ProgramFolders &folders, SoundCue &sound);
    // A program whose clips and data share one folder.
    frmZuppix(const QString &programFolder, SoundCue &sound);
    ~frmZuppix() override;

    // The player's name for a top-ten entry; returns "" when cancelled.
    void setNamePrompt(NamePrompt prompt) { m_namePrompt = std::move(prompt); }

    const Game &game() const { return m_game; }
    HighScores &highScores() { return m_highScores; }
    SavedGames &savedGames() { return m_savedGames; }
    Session &session() { return m_session; }
    ImageStore &imageStore() { return *m_store; }
    SoundCue &sound() { return m_sound; }
    const ProgramFolders &folders() const { return m_folders; }
    HistoryWriter &historyWriter() { return m_historyWriter; }
    const ReactionRecorder &recorder() const { return m_recorder; }

    // How big the scene is drawn: fitted to the window or a fixed factor. The
    // player steps it with Ctrl+0 (fit or actual size), Ctrl++ and Ctrl+-.
    void setZoomChoice(ZoomChoice choice);
    ZoomChoice zoomChoice() const { return m_scene->choice(); }
    Scene &scene() { return *m_scene; }
    void ZoomToggle();
    void ZoomIn();
    void ZoomOut();

    // Start-up initialisation; New Game runs it again.
    void Form_Load();

    // Hides every board cell.
    void ClearGrid();
    void ClearMarkers();
    // The ladder's tries and score labels back to a black "0".
    void ClearLadder();
    void ShowGrid();

    // The difficulty of the option that is on; the options keep it while hidden.
    Difficulty OptionDifficulty() const;
    // Shows a loaded game ready to play its first level not completed.
    void LoadSavedGame(const SavedGame &saved);

    // Event handlers, named after their controls.
    void optDiff_Click(int Index);
    void cmdRestart_Click();
    void cmdPlay_Click();
    void cmdProceed_Click();
    void cmdRepeat_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdLoadGame_Click();
    void lblgrid_MouseDown(int Index, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint position);
    void lblgrid_Click(int Index);
    void imgDuck_Click();
    void imgClickMe_Click();
    void lblVisitSite_Click();
    void mnuNewGame_Click();
    void mnuSave_Click();
    void mnuLoad_Click();
    void mnuHighScores_Click();
    void mnuExit_Click();
    void mnuHowToPlay_Click();
    void mnuScoring_Click();
    void mnuAbout_Click();

    void tmrPlay_Timer();
    void tmrWait_Timer();
    void tmrChooseDiff_Timer();
    void tmrFinalScore_Timer();
    void tmrWinner_Timer();
    void tmrDuckAnim_Timer();
    void tmrClickMe_Timer();
    void tmrAnim_Timer();

Q_SIGNALS:
    // The player changed the zoom (for the settings to remember).
    void zoomChosen(zuppix::ui::ZoomChoice choice);

private:
    friend class TestFrmZuppix;

    void CreateControls();
    void CreateMenus();
    void CreateZoomKeys();
    // Shows the phase the game is in: which commands and messages are
    // visible, which play timers run, and the target when one is placed.
    void ShowPhase();
    // A mouse-down on a board cell at the instant it happened.
    void HitCell(int Index, game::Clock::time_point at);
    // The running target, as the reaction history records it.
    game::TargetInfo RunningTarget() const;
    QList<int> UnhitCells() const;
    QRegion ShownCells() const;
    void PaintBoardNow(const QRegion &changed);
    void ShowTries(int level, qint16 tries);
    void ShowScore(int level, qint16 score);
    void ColourMarker(int index, int level);
    void SetOption(int index, bool on);
    void PlayGameWon();
    void ShowHighScores();
    // The File Handler in the mode LoadMode gives; returns when it has closed.
    void RunFileHandler(bool loadMode);
    void Notify(const QString &message);
    double Random();

    ProgramFolders m_folders;
    SoundCue &m_sound;
    QRandomGenerator m_random;
    Game m_game;
    HighScores m_highScores;
    SavedGames m_savedGames;
    Session m_session;
    // The reaction history is fed from the spots where targets are shown,
    // hit and ended; the next Play after New Game, Restart or a load starts
    // a new game in it.
    HistoryWriter m_historyWriter;
    ReactionRecorder m_recorder;
    EventClock m_eventClock;
    bool m_newGame = true;
    NamePrompt m_namePrompt;
    std::unique_ptr<ImageStore> m_store;
    QPointer<frmHighScores> m_openHighScores;
    Scene *m_scene = nullptr;

    // Controls, under their design names.
    CaptionFrame *fraZuppix = nullptr;
    std::array<Label *, CellCount> lblgrid {};
    std::array<Line *, 20> lines {}; // 12..15 do not exist
    std::array<Label *, LevelCount> lblScores {};
    std::array<Label *, LevelCount> lblTries {};
    std::array<Label *, LevelCount> lblLevels {};
    std::array<Label *, LevelCount * MarkersPerLevel> lblmarker {};
    Label *Label1 = nullptr; // the " Score    Tries" heading over the ladder
    Button *cmdPlay = nullptr;
    Button *cmdProceed = nullptr;
    Button *cmdRestart = nullptr;
    Button *cmdExit = nullptr;
    Button *cmdRepeat = nullptr;
    Button *cmdHelp = nullptr;
    Button *cmdLoadGame = nullptr;
    std::array<OptionButton *, DifficultyCount> optDiff {};
    Label *lblLoser = nullptr;
    Label *lblDiffLevel = nullptr;
    Shape *Shape1 = nullptr; // the panel behind the won game's final score
    Label *lblFinalScore = nullptr;
    Image *imgDuck = nullptr;
    Image *imgClickMe = nullptr;
    Label *lblVisitSite = nullptr;
    Image *Image1 = nullptr; // the emblem, animated by m_icon
    Label *lblAd = nullptr; // the banner that runs across the top

    QAction *mnuNewGame = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuLoad = nullptr;
    QAction *mnuHighScores = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuHowToPlay = nullptr;
    QAction *mnuScoring = nullptr;
    QAction *mnuAbout = nullptr;

    DeadlineTimer tmrPlay; // a target stays up for its full time, to the kernel's wake-up
    DeadlineTimer tmrWait; // the pause before the next level
    QTimer tmrChooseDiff;
    QTimer tmrFinalScore;
    QTimer tmrWinner;
    QTimer tmrDuckAnim;
    QTimer tmrClickMe;
    QTimer tmrAnim; // moves the banner
    IconAnimation *m_icon = nullptr; // tmrIcon and tmrIconWait

    // Animation state.
    qint16 m_duckFrame = -1;  // the duck frame shown last
    bool m_clickMeOn = true;  // the next click-me tick shows the picture
    bool m_blinkOn = true;    // shared by the prompt's and the final score's blinks
    qint16 m_winnerStep = -1; // the winner cell lit last
    int m_adLeft = -1560; // the banner's left edge, in twips
};

} // namespace zuppix::ui
