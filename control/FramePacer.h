// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/PresentationClock.h"
#include "game/GameEvents.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace zuppix {

class GameTimer;

// A target's time on the glass, once the frame that took it off was presented.
struct FrameSpan {
    PresentedFrame on;  // the frame that first showed it
    PresentedFrame off; // the frame that first showed it gone
    int frames = 0;     // frames it was shown
    int wanted = 0;     // the whole frames closest to its time
};

// Times a target by the frames the display presents. Its onset is the
// presentation of the first frame that shows it; it is taken off so that it
// stays on the glass the whole number of frames closest to its time, the same
// for every target of that time on one display. Where no report comes, the
// paint's return stands in for the onset and the timer alone times the target,
// as it did before displays were asked.
class FramePacer : public QObject
{
    Q_OBJECT
public:
    // How long a target's frame report may take before its paint's return
    // stands in; a display slower than 10 Hz is not one to play on.
    static constexpr int OnsetWaitMs = 100;
    // Reports missed in a row before the pacer stops waiting for them.
    static constexpr int SilentAfter = 3;
    // Frames between two reports before their times give the refresh period:
    // a report's time may be a few milliseconds off the display's true beat.
    static constexpr quint64 PeriodSpan = 60;

    // The timer is the caller's; the pacer starts and stops it while it times
    // a target.
    explicit FramePacer(GameTimer &timer, QObject *parent = nullptr);

    // The display's reports; null or silent: the paint's return stands in.
    void setClock(PresentationClock *clock);

    // The paint that shows a target of `targetMs` returned at paintedAt.
    void Start(game::Clock::time_point paintedAt, int targetMs);
    // The target was taken back, or play stopped: nothing more is said of it.
    void Stop();
    // A target waits for its onset or runs.
    bool active() const { return m_state != State::Idle; }
    // The refresh period: the one the reports give, else the one the
    // display's mode states; 0 while neither is known.
    qint64 periodNs() const;
    double refreshHz() const;

Q_SIGNALS:
    // The target's time runs from its onset.
    void started(const zuppix::game::Onset &onset);
    // Its time is up: the next paint shows in the frame that takes it off.
    void due();
    // The frame that took a target off was presented (only with reports).
    void shown(const zuppix::FrameSpan &span);

private:
    enum class State { Idle, WaitingOnset, Running };

    void Presented(const PresentedFrame &frame);
    void FrameReached(const PresentedFrame &frame);
    void TimerFired();
    void Begin(const game::Onset &onset);
    void End();
    void Learn(const PresentedFrame &frame);
    bool Listening() const;

    GameTimer &m_timer;
    QPointer<PresentationClock> m_clock;
    State m_state = State::Idle;
    game::Clock::time_point m_paintedAt;
    int m_targetMs = 0;
    quint64 m_targetPaint = 0; // the paint whose frame is the onset
    PresentedFrame m_on;       // the onset's frame, with reports
    int m_wanted = 0;          // whole frames to show; 0 when the period is not known
    quint64 m_offMsc = 0;      // the frame that takes it off, where frames are counted
    int m_missed = 0;          // onset reports missed in a row
    struct OffWatch {
        quint64 paint = 0;
        PresentedFrame on;
        int wanted = 0;
    };
    std::optional<OffWatch> m_offWatch; // a take-off whose frame is still to be reported

    qint64 m_periodNs = 0;       // as the reports give it
    bool m_periodStated = false; // the display said it, and what it says wins over what is learnt
    std::optional<PresentedFrame> m_base; // the first report of a steady run of counted frames
    bool m_asked = false;                 // a frame was asked for to learn the period
};

} // namespace zuppix
