// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/DeadlineTimer.h"

#include <QSocketNotifier>

#if defined(Q_OS_LINUX)
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#define ZUPPIX_HAVE_TIMERFD 1
#endif

namespace zuppix {

namespace {

constexpr std::int64_t NsPerMs = 1'000'000;
constexpr std::int64_t NsPerS = 1'000'000'000;

std::int64_t MonotonicNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

#ifdef ZUPPIX_HAVE_TIMERFD
timespec ToTimespec(std::int64_t ns)
{
    return timespec {time_t(ns / NsPerS), long(ns % NsPerS)};
}
#endif

} // namespace

DeadlineTimer::DeadlineTimer(QObject *parent)
    : DeadlineTimer(Clock::Kernel, parent)
{
}

DeadlineTimer::DeadlineTimer(Clock clock, QObject *parent)
    : GameTimer(parent)
{
    m_fallback.setTimerType(Qt::PreciseTimer);
    m_catchUp.setTimerType(Qt::PreciseTimer);
    m_catchUp.setSingleShot(true);
    connect(&m_fallback, &QTimer::timeout, this, &DeadlineTimer::FallbackExpired);
    connect(&m_catchUp, &QTimer::timeout, this, &DeadlineTimer::FallbackExpired);
#ifdef ZUPPIX_HAVE_TIMERFD
    if (clock == Clock::Kernel)
        m_fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(qintptr(m_fd), QSocketNotifier::Read, this);
        m_notifier->setEnabled(false);
        connect(m_notifier, &QSocketNotifier::activated, this, &DeadlineTimer::Expired);
    }
#else
    Q_UNUSED(clock);
#endif
}

DeadlineTimer::~DeadlineTimer()
{
#ifdef ZUPPIX_HAVE_TIMERFD
    if (m_fd >= 0) {
        delete m_notifier; // before the descriptor it watches is closed
        ::close(m_fd);
    }
#endif
}

void DeadlineTimer::setInterval(int msec)
{
    m_interval = qMax(0, msec);
    if (m_active)
        start(); // as QTimer does: a running timer restarts with the new interval
}

void DeadlineTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_fallback.setSingleShot(singleShot);
    if (m_active)
        start();
}

void DeadlineTimer::start(int msec)
{
    m_interval = qMax(0, msec);
    start();
}

void DeadlineTimer::start()
{
    Begin(MonotonicNow() + m_interval * NsPerMs);
}

void DeadlineTimer::startUntil(std::chrono::steady_clock::time_point deadline)
{
    const std::int64_t deadlineNs
        = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
    m_interval = int(qMax<std::int64_t>(0, (deadlineNs - MonotonicNow() + NsPerMs - 1) / NsPerMs));
    Begin(deadlineNs);
}

void DeadlineTimer::Begin(std::int64_t deadlineNs)
{
    m_active = true;
    m_deadlineNs = deadlineNs;
#ifdef ZUPPIX_HAVE_TIMERFD
    if (m_fd >= 0) {
        Arm(m_deadlineNs);
        return;
    }
#endif
    m_catchUp.stop();
    m_fallback.start(m_interval);
}

std::chrono::steady_clock::time_point DeadlineTimer::deadline() const
{
    return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(m_deadlineNs));
}

void DeadlineTimer::stop()
{
    m_active = false;
#ifdef ZUPPIX_HAVE_TIMERFD
    if (m_fd >= 0) {
        const itimerspec off {};
        timerfd_settime(m_fd, 0, &off, nullptr);
        m_notifier->setEnabled(false);
        return;
    }
#endif
    m_catchUp.stop();
    m_fallback.stop();
}

void DeadlineTimer::Arm(std::int64_t firstNs)
{
#ifdef ZUPPIX_HAVE_TIMERFD
    // The repeats are counted by the kernel from the first deadline, so a late
    // tick never pushes the ones after it later. A zero interval still has to
    // arm the timer (a zero deadline would disarm it): the deadline is "now".
    itimerspec deadline {};
    deadline.it_value = ToTimespec(qMax<std::int64_t>(firstNs, 1));
    if (!m_singleShot)
        deadline.it_interval = ToTimespec(qMax<std::int64_t>(m_interval * NsPerMs, 1));
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &deadline, nullptr);
    m_notifier->setEnabled(true);
#else
    Q_UNUSED(firstNs);
#endif
}

void DeadlineTimer::FallbackExpired()
{
    if (!m_active)
        return;
    // Windows' timers may wake the loop a fraction of a millisecond before
    // the deadline (seen under Wine: 0.24 ms). A tick never comes early: the
    // rest is waited out.
    const std::int64_t early = m_deadlineNs - MonotonicNow();
    if (early > 0) {
        m_catchUp.start(int((early + NsPerMs - 1) / NsPerMs));
        return;
    }
    if (m_singleShot)
        m_active = false;
    else
        m_deadlineNs += m_interval * NsPerMs;
    emit timeout();
}

void DeadlineTimer::Expired()
{
#ifdef ZUPPIX_HAVE_TIMERFD
    std::uint64_t expirations = 0;
    // Nothing to read: the timer was stopped or re-armed after the kernel woke
    // the loop, so this expiry no longer counts.
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations || expirations == 0 || !m_active)
        return;
    if (m_singleShot) {
        m_active = false;
        m_notifier->setEnabled(false);
    } else {
        m_deadlineNs += std::int64_t(expirations) * qMax<std::int64_t>(m_interval * NsPerMs, 1);
    }
    // Expiries missed while the loop was busy come as one, as QTimer's do.
    emit timeout();
#endif
}

} // namespace zuppix
