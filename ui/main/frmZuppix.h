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

#include <array>
#include <memory>

class QAction;

namespace zuppix {
class GameController;
class SoundCues;
class SoundPlayer;
} // namespace zuppix

namespace zuppix::ui {

class Board;
class Button;
class CaptionFrame;
class Decorations;
class Image;
class ImageStore;
class Label;
class OptionButton;
class PaintedClock;
class PauseWatch;
class Shape;
class frmHighScores;
enum class FileMode;

// The game window: the board, the level ladder, the target markers, the
// difficulty options and the commands. It shows what the game controller
// says has changed and hands it the player's input; it decides no rule.
class frmZuppix : public QMainWindow
{
    Q_OBJECT
public:
    // The sound starts on or off (the settings, or --no-sound for one run).
    frmZuppix(const ProgramFolders &folders, SoundPlayer &sound, GameController &controller, bool soundOn = true);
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

    // Game > Sound: off silences every clip and the beep.
    void setSoundOn(bool on);
    bool soundOn() const;

Q_SIGNALS:
    // The player changed the zoom (for the settings to remember).
    void zoomChosen(zuppix::ui::ZoomChoice choice);
    // The player turned the sound on or off (for the settings to remember).
    void soundChosen(bool on);

private:
    void CreateControls();
    void CreateCommands();
    void Subscribe();
    void ZoomToggle();
    void ZoomIn();
    void ZoomOut();

    // What the player does, handed on.
    // Start-up and New Game: the choice of difficulty, every animation from its start.
    void NewGame();
    void ChooseDifficulty(int index);
    void Restart();
    // A mouse-down on a shown block of the board, at the input event's own time.
    void PressCell(int index, quint64 pressedAt);
    void ClickDuck();
    void VisitSite();
    void SaveGame();
    void LoadGame();
    void OpenHighScores();
    void OpenStatistics();
    void Exit();
    void OpenHowToPlay();
    void OpenScoring();
    void OpenAbout();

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
    // High Scores, or the one already open refreshed.
    void ShowHighScores();
    // The File Handler in mode; true when it saved or loaded a game.
    bool RunFileHandler(FileMode mode);
    void Notify(const QString &message);
    // Another window of ours is about to take the focus: the game pauses
    // before it opens rather than when the desktop gets round to activating it.
    void PauseForWindow();
    QString AskName(const QString &title);

    ProgramFolders m_folders;
    GameController &m_controller;
    SoundCues *m_cues; // which clip sounds when, and whether any does
    Session m_session;
    std::unique_ptr<ImageStore> m_store;
    QPointer<frmHighScores> m_openHighScores;
    PauseWatch *m_pauseWatch = nullptr;
    Scene *m_scene = nullptr;
    Decorations *m_decorations = nullptr; // the blinks, the duck, the banner, the emblem
    EventClock m_eventClock;              // a mouse-down's own time on the game's clock
    // The display's reports of the frames that show the board's paints, asked
    // for once the window is on the screen.
    std::unique_ptr<PaintedClock> m_presentation;
    bool m_presentationAsked = false;

    // The controls; each is found by its control name (its objectName).
    CaptionFrame *m_frame = nullptr; // fraZuppix
    // The cells, ladder and its heading, markers, grid lines and cross.
    Board *m_board = nullptr;
    Button *m_playButton = nullptr;                                     // cmdPlay
    Button *m_continueButton = nullptr;                                 // cmdProceed
    Button *m_restartButton = nullptr;                                  // cmdRestart
    Button *m_exitButton = nullptr;                                     // cmdExit
    Button *m_repeatButton = nullptr;                                   // cmdRepeat
    Button *m_helpButton = nullptr;                                     // cmdHelp
    Button *m_loadButton = nullptr;                                     // cmdLoadGame
    std::array<OptionButton *, DifficultyCount> m_difficultyOptions {}; // optDiff(0..2)
    Label *m_message = nullptr;                                         // lblLoser: the phase's message
    Label *m_difficultyCaption = nullptr;                               // lblDiffLevel
    Shape *m_finalScorePanel = nullptr;                                 // Shape1
    Label *m_finalScore = nullptr;                                      // lblFinalScore
    Image *m_duck = nullptr;                                            // imgDuck
    Image *m_clickMe = nullptr;                                         // imgClickMe
    Label *m_siteLink = nullptr;                                        // lblVisitSite
    Image *m_emblem = nullptr;                                          // Image1
    Label *m_banner = nullptr;                                          // lblAd: runs across the top

    // One action per command, shared by its menu entry, button and keys.
    QAction *m_newGameAction = nullptr;    // mnuNewGame
    QAction *m_saveAction = nullptr;       // mnuSave
    QAction *m_loadAction = nullptr;       // mnuLoad, cmdLoadGame
    QAction *m_highScoresAction = nullptr; // mnuHighScores
    QAction *m_statisticsAction = nullptr; // mnuStatistics, F4
    QAction *m_soundAction = nullptr;      // mnuSound, Ctrl+M
    QAction *m_exitAction = nullptr;       // mnuExit, cmdExit
    QAction *m_howToPlayAction = nullptr;  // mnuHowToPlay, cmdHelp
    QAction *m_scoringAction = nullptr;    // mnuScoring
    QAction *m_aboutAction = nullptr;      // mnuAbout
};

} // namespace zuppix::ui
