// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/main/Decorations.h"

#include "game/LevelTables.h"
#include "ui/IconAnimation.h"
#include "ui/Look.h"
#include "ui/Palette.h"
#include "ui/Zoom.h"
#include "ui/main/Board.h"
#include "ui/widgets/Label.h"

#include <QDateTime>
#include <QEvent>
#include <QWidget>

namespace zuppix::ui {

Decorations::Decorations(QWidget *window, const Parts &parts, ImageStore &store)
    : QObject(window)
    , m_window(window)
    , m_parts(parts)
    , m_store(store)
{
    setObjectName(QStringLiteral("decorations"));
    // The emblem starts from frame 1 in the main window.
    m_icon = new IconAnimation(this, store, parts.emblem, 0);
    const struct {
        QTimer &timer;
        const char *name;
        int interval;
        void (Decorations::*tick)();
    } timers[] = {
        {tmrChooseDiff, "tmrChooseDiff", 500, &Decorations::tmrChooseDiff_Timer},
        {tmrFinalScore, "tmrFinalScore", 250, &Decorations::tmrFinalScore_Timer},
        {tmrWinner, "tmrWinner", 100, &Decorations::tmrWinner_Timer},
        {tmrDuckAnim, "tmrDuckAnim", 100, &Decorations::tmrDuckAnim_Timer},
        {tmrClickMe, "tmrClickMe", 1000, &Decorations::tmrClickMe_Timer},
        {tmrAnim, "tmrAnim", 10, &Decorations::tmrAnim_Timer},
    };
    for (const auto &t : timers) {
        // Parenting and naming let the timers be found by name among the window's children; they
        // stay members, so this object destroys them.
        t.timer.setParent(this); // found among the window's children by name
        t.timer.setObjectName(QString::fromLatin1(t.name));
        t.timer.setInterval(t.interval);
        // A pointer-to-member table keeps each timer's interval and tick side by side.
        connect(&t.timer, &QTimer::timeout, this, t.tick);
    }
    // The duck, the click-me picture and the banner never stop while shown.
    for (QTimer *timer : {&tmrDuckAnim, &tmrClickMe, &tmrAnim})
        Run(*timer, true);
    window->installEventFilter(this);
    // A window already on screen gets no Show event to wake these, so it is woken here.
    if (window->isVisible() && !window->isMinimized())
        Wake();
}

Decorations::~Decorations()
{
    // The timers are members: none may tick into a half-destroyed window.
    m_window->removeEventFilter(this);
    // Stop sets m_stopped, so no later Wake restarts anything.
    Stop();
}

QList<QTimer *> Decorations::Timers()
{
    // The icon's two timers are included, so Rest, Wake and Stop treat them like the rest.
    return {&tmrChooseDiff, &tmrFinalScore, &tmrWinner,         &tmrDuckAnim,
            &tmrClickMe,    &tmrAnim,       &m_icon->tmrIcon(), &m_icon->tmrIconWait()};
}

void Decorations::Restart()
{
    // Seeded from the clock, so each run gives different banner colours.
    m_random.seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    m_winnerStep = -1;
    m_duckFrame = -1;
    m_blinkShowNext = false;
    m_clickMeOn = true;
    // Not from start: an icon that is already running keeps its phase.
    Run(m_icon->tmrIcon(), true);
}

void Decorations::BlinkPrompt(bool on)
{
    Run(tmrChooseDiff, on);
}

void Decorations::BlinkFinalScore(bool on)
{
    Run(tmrFinalScore, on, true);
}

void Decorations::RunWinner(bool on)
{
    if (on)
        m_winnerStep = -1;
    Run(tmrWinner, on, true);
}

void Decorations::Stop()
{
    m_stopped = true;
    m_onWaking.clear();
    for (QTimer *timer : Timers())
        timer->stop();
}

void Decorations::Run(QTimer &timer, bool on, bool fromStart)
{
    if (m_resting) {
        // Removing first keeps a timer from being queued twice; after Stop nothing is queued
        // again.
        m_onWaking.removeOne(&timer);
        if (on && !m_stopped)
            m_onWaking.append(&timer);
        return;
    }
    if (!on)
        timer.stop();
    else if (fromStart || !timer.isActive())
        timer.start();
}

void Decorations::Rest()
{
    // Resting twice would queue timers that are already stopped, so a second call does nothing.
    if (m_resting)
        return;
    m_resting = true;
    for (QTimer *timer : Timers()) {
        if (timer->isActive())
            m_onWaking.append(timer);
        timer->stop();
    }
}

void Decorations::Wake()
{
    if (!m_resting || m_stopped)
        return;
    m_resting = false;
    // Each goes on from the step it had reached; its state is kept.
    for (QTimer *timer : std::exchange(m_onWaking, {}))
        timer->start();
}

bool Decorations::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Hide:
            Rest();
            break;
        case QEvent::Show:
        // A minimised window rests; otherwise a Show wakes it, and a state change wakes it only
        // while visible.
        case QEvent::WindowStateChange:
            // A minimised window may still count as shown (or be mapped first).
            if (m_window->isMinimized())
                Rest();
            else if (event->type() == QEvent::Show || m_window->isVisible())
                Wake();
            break;
        default:
            break;
        }
    }
    // The filter only watches; the window still gets every event.
    return QObject::eventFilter(watched, event);
}

void Decorations::tmrChooseDiff_Timer()
{
    // A tick does nothing unless its timer is running, so a direct call while the timer is stopped
    // changes nothing.
    if (!tmrChooseDiff.isActive())
        return;
    Blink(m_blinkShowNext, m_parts.prompt);
}

void Decorations::tmrFinalScore_Timer()
{
    if (!tmrFinalScore.isActive())
        return;
    Blink(m_blinkShowNext, m_parts.finalScore);
}

void Decorations::tmrWinner_Timer()
{
    if (!tmrWinner.isActive())
        return;
    // The step starts at -1, so the first tick lights cell 0; one tick past the last cell hides
    // them all and starts again.
    ++m_winnerStep;
    if (m_winnerStep == int(WinnerCells.size())) {
        m_parts.board->hideCells();
        m_winnerStep = -1;
        return;
    }
    m_parts.board->setCell(WinnerCells[m_winnerStep], Color(StepColor(m_winnerStep)));
}

void Decorations::tmrDuckAnim_Timer()
{
    StepDuck(m_duckFrame, m_parts.duck, m_store);
}

void Decorations::tmrClickMe_Timer()
{
    Blink(m_clickMeOn, m_parts.clickMe);
}

void Decorations::tmrAnim_Timer()
{
    m_adLeft += 30;
    // The banner moves 30 twips every 10 ms; past 12000 it starts again at 0, not at BannerStart,
    // in a new colour.
    if (m_adLeft > 12000) {
        m_adLeft = 0;
        // generateDouble is in [0, 1), so the level is 1 to LevelCount.
        m_parts.banner->setTextColor(Color(LevelColor(int(LevelCount * m_random.generateDouble()) + 1)));
    }
    m_parts.scene->move(m_parts.banner, Twips(m_adLeft, 0));
}

} // namespace zuppix::ui
