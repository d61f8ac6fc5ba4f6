// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

namespace zuppix::ui {

class Board;
class IconAnimation;
class ImageStore;
class Label;
class Scene;

// What moves on the main window by itself: the blinking prompt, the won
// game's final score, the winner's run over the board, the duck, the
// click-me picture, the banner and the emblem. None of it is game state.
// It rests while the window is minimised or hidden, so an idle game costs
// nothing there, and goes on from where it was when the window comes back.
class Decorations : public QObject
{
    Q_OBJECT
public:
    // The window's controls they move; the window watched is parent.
    struct Parts {
        Label *prompt = nullptr; // "Choose A Difficulty Level"
        Label *finalScore = nullptr;
        Board *board = nullptr; // the winner's run
        Label *duck = nullptr;
        Label *clickMe = nullptr;
        Label *banner = nullptr;
        Label *emblem = nullptr;
        Scene *scene = nullptr; // places the banner
    };
    Decorations(QWidget *window, const Parts &parts, ImageStore &store);
    ~Decorations() override;

    // Start-up and New Game: every animation from its first step.
    void Restart();
    // The prompt blinks while a difficulty is to be chosen.
    void BlinkPrompt(bool on);
    // The won game's final score blinks from shown.
    void BlinkFinalScore(bool on);
    // The winner's run, from its first step; it also stops with a new phase.
    void RunWinner(bool on);
    // Exit: nothing moves any more, shown or not.
    void Stop();

    bool resting() const { return m_resting; }
    // Where the banner first stands, in twips: just left of the window.
    static constexpr int BannerStart = -1560;

    // One step of each, as its timer ticks.
    void tmrChooseDiff_Timer();
    void tmrFinalScore_Timer();
    void tmrWinner_Timer();
    void tmrDuckAnim_Timer();
    void tmrClickMe_Timer();
    void tmrAnim_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // on: runs, from its first tick when fromStart, else keeping its phase
    // when it already ran. While resting, only what runs on waking changes.
    void Run(QTimer &timer, bool on, bool fromStart = false);
    QList<QTimer *> Timers();
    void Rest();
    void Wake();

    QWidget *m_window;
    Parts m_parts;
    ImageStore &m_store;
    IconAnimation *m_icon = nullptr; // tmrIcon and tmrIconWait
    QRandomGenerator m_random;       // the banner's colours

    QTimer tmrChooseDiff;
    QTimer tmrFinalScore;
    QTimer tmrWinner;
    QTimer tmrDuckAnim;
    QTimer tmrClickMe;
    QTimer tmrAnim; // moves the banner

    bool m_resting = true;      // the window is not on screen
    bool m_stopped = false;     // after Exit nothing wakes
    QList<QTimer *> m_onWaking; // what runs again when the window is back

    qint16 m_duckFrame = -1;      // the duck frame shown last
    bool m_clickMeOn = true;      // the next click-me tick shows the picture
    bool m_blinkShowNext = false; // shared by the prompt's and the final score's blinks: the first tick hides
    qint16 m_winnerStep = -1;     // the winner cell lit last
    int m_adLeft = BannerStart;   // the banner's left edge, in twips
};

} // namespace zuppix::ui
