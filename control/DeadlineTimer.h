// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameTimer.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>

class QSocketNotifier;

namespace zuppix {

// A timer for the times a player is judged by. Qt's event loop waits for its
// timers in whole milliseconds, so even a precise QTimer lands up to a
// millisecond or two late; a kernel timer (timerfd on CLOCK_MONOTONIC, armed
// with an absolute deadline) wakes the loop within the kernel's own latency.
// Where no such timer can be made, a precise QTimer stands in.
//
// It reads like a QTimer: an interval in milliseconds, repeating unless made
// single-shot, restarted from now by start(), and one timeout() per expiry.
class DeadlineTimer : public GameTimer
{
    Q_OBJECT
public:
    enum class Clock { Kernel, EventLoop };

    explicit DeadlineTimer(QObject *parent = nullptr);
    // Clock::EventLoop always uses the precise QTimer; Clock::Kernel uses the
    // kernel timer when the system has one.
    explicit DeadlineTimer(Clock clock, QObject *parent = nullptr);
    ~DeadlineTimer() override;

    void setInterval(int msec);
    int interval() const override { return m_interval; }
    void setSingleShot(bool singleShot);
    bool isSingleShot() const { return m_singleShot; }
    bool isActive() const override { return m_active; }
    Qt::TimerType timerType() const { return Qt::PreciseTimer; }
    // Whether the kernel timer is in use.
    bool usesKernelClock() const { return m_fd >= 0; }
    // When the next tick is due, on the steady clock; meaningful while active.
    std::chrono::steady_clock::time_point deadline() const;

    // (Re)starts the interval from now.
    void start();
    void start(int msec) override;
    void startUntil(std::chrono::steady_clock::time_point deadline) override;
    void stop() override;

private:
    void Begin(std::int64_t deadlineNs);
    void Arm(std::int64_t firstNs);
    void Expired();
    void FallbackExpired();

    std::int64_t m_deadlineNs = 0; // steady clock
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer m_fallback;
    QTimer m_catchUp; // waits out what is left when the fallback wakes early
};

} // namespace zuppix
