// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/FramePacer.h"

#include "game/GameTimer.h"

#include <algorithm>
#include <cmath>

namespace zuppix {

namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;

// A frame period outside these is a report of something else.
constexpr qint64 ShortestPeriodNs = 2'000'000;   // 500 Hz
constexpr qint64 LongestPeriodNs = 100'000'000;  // 10 Hz
// About ten minutes at 60 Hz.
constexpr quint64 RunFrames = 36'000;

bool Plausible(qint64 periodNs)
{
    return periodNs >= ShortestPeriodNs && periodNs <= LongestPeriodNs;
}

} // namespace

FramePacer::FramePacer(GameTimer &timer, QObject *parent)
    : QObject(parent)
    , m_timer(timer)
{
    connect(&m_timer, &GameTimer::timeout, this, &FramePacer::TimerFired);
}

void FramePacer::setClock(PresentationClock *clock)
{
    if (m_clock)
        m_clock->disconnect(this);
    m_clock = clock;
    m_base.reset();
    m_asked = false;
    m_missed = 0;
    m_periodNs = 0;
    m_periodStated = false;
    if (!clock)
        return;
    connect(clock, &PresentationClock::presented, this, &FramePacer::Presented);
    connect(clock, &PresentationClock::frameReached, this, &FramePacer::FrameReached);
}

qint64 FramePacer::periodNs() const
{
    if (m_periodNs > 0)
        return m_periodNs;
    // Until the reports tell, what the display's mode states.
    const double stated = m_clock ? m_clock->statedRefreshHz() : 0;
    return stated > 0 && Plausible(qint64(1e9 / stated)) ? qint64(1e9 / stated) : 0;
}

double FramePacer::refreshHz() const
{
    const qint64 period = periodNs();
    return period > 0 ? 1e9 / double(period) : 0;
}

bool FramePacer::Listening() const
{
    return m_clock && m_clock->reports() && m_missed < SilentAfter;
}

void FramePacer::Start(game::Clock::time_point paintedAt, int targetMs)
{
    m_paintedAt = paintedAt;
    m_targetMs = targetMs;
    m_wanted = 0;
    m_offMsc = 0;
    m_on = {};
    if (!Listening()) {
        // The paint has just returned: the target's whole time runs from now.
        m_state = State::Running;
        m_timer.start(targetMs);
        Q_EMIT started({paintedAt, game::OnsetSource::Paint, refreshHz()});
        return;
    }
    m_state = State::WaitingOnset;
    m_targetPaint = m_clock->lastPaint();
    m_timer.startUntil(paintedAt + milliseconds(OnsetWaitMs));
}

void FramePacer::Stop()
{
    // A target already taken off still has its frame reported.
    m_state = State::Idle;
    m_timer.stop();
}

void FramePacer::Begin(const game::Onset &onset)
{
    m_state = State::Running;
    const bool presented = onset.source == game::OnsetSource::Presentation;
    const qint64 period = periodNs();
    if (presented && period > 0)
        m_wanted = std::max(1, int(std::llround(double(m_targetMs) * 1e6 / double(period))));
    const nanoseconds frames(qint64(m_wanted) * period);
    if (m_wanted == 0) {
        // No whole frames to count: the target's time from its onset.
        m_timer.startUntil(onset.at + milliseconds(m_targetMs));
    } else if (m_on.counted) {
        // Taken off once the frame before the last is reported: the paint
        // then reaches the glass in the frame that ends its time. Should that
        // report never come, it ends two frames late rather than never.
        m_offMsc = m_on.msc + quint64(m_wanted);
        m_timer.startUntil(onset.at + frames + nanoseconds(2 * period));
        m_clock->watchFrame(m_offMsc - 1);
    } else {
        // No counter to wait on. A paint can only reach the glass at a
        // vertical blank after it: where the onset was presented at one of a
        // steady refresh, the take-off is painted a quarter frame after the
        // blank that begins the target's last frame, and so is shown from
        // the blank that ends it at the earliest. Elsewhere it is painted
        // once the target has been shown all its frames. Either way a paint
        // that is late, or a target's own paint shown late (a repaint missed
        // under load), makes a target long, never short.
        // The period in force is the one the onset's report states.
        const bool onGrid = m_on.onVblank && m_on.refreshNs == period;
        m_timer.startUntil(onGrid ? onset.at + frames - nanoseconds(period) + nanoseconds(period / 4)
                                  : onset.at + frames);
    }
    Q_EMIT started(onset);
}

void FramePacer::End()
{
    m_state = State::Idle;
    m_timer.stop();
    if (m_wanted > 0 && m_clock)
        m_offWatch = OffWatch {m_clock->lastPaint() + 1, m_on, m_wanted};
    else
        m_offWatch.reset();
    Q_EMIT due();
}

void FramePacer::TimerFired()
{
    switch (m_state) {
    case State::Idle:
        return;
    case State::WaitingOnset:
        // No report in time: the paint's return stands in, and the target
        // keeps its whole time from there.
        ++m_missed;
        m_on = {};
        Begin({m_paintedAt, game::OnsetSource::Paint, refreshHz()});
        return;
    case State::Running:
        End();
        return;
    }
}

void FramePacer::Presented(const PresentedFrame &frame)
{
    Learn(frame);
    m_missed = 0;
    if (m_offWatch && frame.paint >= m_offWatch->paint) {
        FrameSpan span {m_offWatch->on, frame, 0, m_offWatch->wanted};
        if (frame.counted && span.on.counted)
            span.frames = int(frame.msc - span.on.msc);
        else if (const qint64 period = periodNs(); period > 0)
            span.frames = int(std::llround(double((frame.at - span.on.at).count()) / double(period)));
        m_offWatch.reset();
        Q_EMIT shown(span);
    }
    if (m_state == State::WaitingOnset && frame.paint >= m_targetPaint) {
        m_on = frame;
        Begin({frame.at, game::OnsetSource::Presentation, refreshHz()});
    }
}

void FramePacer::FrameReached(const PresentedFrame &frame)
{
    Learn(frame);
    if (m_state == State::Running && m_offMsc > 0 && frame.counted && frame.msc + 1 >= m_offMsc)
        End();
}

void FramePacer::Learn(const PresentedFrame &frame)
{
    if (frame.refreshNs > 0 && Plausible(frame.refreshNs)) {
        m_periodNs = frame.refreshNs;
        m_periodStated = true;
        return;
    }
    if (m_periodStated || !frame.counted)
        return;
    // The display does not say its period: it is the time between two
    // reports far enough apart that their own error hardly counts.
    if (!m_base || frame.msc <= m_base->msc || frame.at <= m_base->at) {
        m_base = frame;
    } else if (const quint64 span = frame.msc - m_base->msc; span >= PeriodSpan) {
        const qint64 period = (frame.at - m_base->at).count() / qint64(span);
        if (Plausible(period))
            m_periodNs = period;
        // Something else than frames at a steady beat (another screen, a
        // counter started again), or a run long enough that a change of
        // mode would take long to show: a new run begins here.
        if (!Plausible(period) || span >= RunFrames)
            m_base = frame;
    }
    if (!m_asked && m_periodNs == 0 && m_clock) {
        // Asked once, so that the period is known before the first target.
        m_asked = true;
        m_clock->watchFrame(frame.msc + PeriodSpan);
    }
}

} // namespace zuppix
