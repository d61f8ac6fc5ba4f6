// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"
#include "storage/ProgramFolders.h"
#include "storage/RecordFormat.h"
#include "ui/EventClock.h"
#include "ui/Session.h"
#include "ui/Zoom.h"

#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QAction;

namespace zuppix {
class GameController;
}

namespace zuppix::ui {

class Board;
class Button;
class CaptionFrame;
class IconAnimation;
class Image;
class ImageStore;
class Label;
class OptionButton;
class PauseWatch;
class Shape;
class SoundCue;
class frmHighScores;

// The game window: the board, the level ladder, the target markers, the
// difficulty options and the commands. It shows what the game controller
// says has changed and hands it the player's input; it decides no rule.
class frmZuppix : public QMainWindow
{
    Q_OBJECT
public:
    frmZuppix(const ProgramFolders &folders, SoundCue &sound, GameController &controller);
    ~frmZuppix() override;

    GameController &controller() { return m_controller; }
    Session &session() { return m_session; }
    ImageStore &imageStore() { return *m_store; }
    const ProgramFolders &folders() const { return m_folders; }

    // How big the scene is drawn: fitted to the window or a fixed factor. The
    // player steps it with Ctrl+0 (fit or actual size), Ctrl++ and Ctrl+-.
    void setZoomChoice(ZoomChoice choice);
    ZoomChoice zoomChoice() const { return m_scene->choice(); }
    Scene &scene() { return *m_scene; }

Q_SIGNALS:
    // The player changed the zoom (for the settings to remember).
    void zoomChosen(zuppix::ui::ZoomChoice choice);

private:
    void CreateControls();
    void CreateMenus();
    void CreateZoomKeys();
    void Subscribe();
    void ZoomToggle();
    void ZoomIn();
    void ZoomOut();

    // Start-up initialisation; New Game runs it again.
    void Form_Load();

    // Event handlers, named after their controls: each hands the input on.
    void optDiff_Click(int Index);
    void cmdRestart_Click();
    void cmdPlay_Click();
    void cmdProceed_Click();
    void cmdRepeat_Click();
    void cmdExit_Click();
    void cmdHelp_Click();
    void cmdLoadGame_Click();
    // A mouse-down on a shown block of the board, at the input event's own time.
    void lblgrid_MouseDown(int Index, quint64 pressedAt);
    void imgDuck_Click();
    void imgClickMe_Click();
    void lblVisitSite_Click();
    void mnuNewGame_Click();
    void mnuSave_Click();
    void mnuLoad_Click();
    void mnuHighScores_Click();
    void mnuStatistics_Click();
    void mnuExit_Click();
    void mnuHowToPlay_Click();
    void mnuScoring_Click();
    void mnuAbout_Click();

    void tmrChooseDiff_Timer();
    void tmrFinalScore_Timer();
    void tmrWinner_Timer();
    void tmrDuckAnim_Timer();
    void tmrClickMe_Timer();
    void tmrAnim_Timer();

    // What the controller reports, shown.
    // Which commands and messages the phase offers, and which blinks run.
    void ShowPhase(Phase phase);
    void ShowTarget(const game::TargetInfo &target);
    void HideBlock(int cell);
    // The ladder and markers as the record stands after it was replaced.
    void ShowRecord();
    void ShowLevelDone(int level, int tries, int score);
    void ShowLevelLost(int level, int tries);
    void BlackenMarkers(int level);
    void ShowFinalScoreOffered(Difficulty difficulty, const FileResult &entered);
    void ShowHistoryProblem(const FileResult &result);

    // Hides every board cell.
    void ClearGrid();
    void ClearMarkers();
    // The ladder's tries and score labels back to a black "0".
    void ClearLadder();
    void PaintBoardNow();
    void ShowTries(int level, int tries);
    void ShowScore(int level, int score);
    void ColourMarker(int level, int target);
    void SetOption(int index, bool on);
    void ShowHighScores();
    // The File Handler in the mode LoadMode gives; returns when it has closed.
    void RunFileHandler(bool loadMode);
    void Notify(const QString &message);
    // Another window of ours is about to take the focus: the game pauses
    // before it opens rather than when the desktop gets round to activating it.
    void PauseForWindow();
    QString AskName(const QString &title);

    ProgramFolders m_folders;
    SoundCue &m_sound;
    GameController &m_controller;
    QRandomGenerator m_random; // the banner's colours
    Session m_session;
    std::unique_ptr<ImageStore> m_store;
    QPointer<frmHighScores> m_openHighScores;
    PauseWatch *m_pauseWatch = nullptr;
    Scene *m_scene = nullptr;
    Phase m_phase = Phase::Choosing; // as last shown
    EventClock m_eventClock; // a mouse-down's own time on the game's clock

    // Controls, under their design names.
    CaptionFrame *fraZuppix = nullptr;
    // The cells, ladder and its heading, markers, grid lines and cross.
    Board *m_board = nullptr;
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
    QAction *mnuStatistics = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuHowToPlay = nullptr;
    QAction *mnuScoring = nullptr;
    QAction *mnuAbout = nullptr;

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
