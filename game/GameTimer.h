// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <algorithm>
#include <chrono>

namespace zuppix {

// A timer the game's flows run on: the time a target stays up and the quiet seconds
// before a level. The program's is precise to the kernel's wake-up; tests
// use one they fire themselves.
class GameTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // (Re)starts the interval from now; timeout() follows once it has passed.
    virtual void start(int msec) = 0;
    // Starts it so that its first timeout() comes at `deadline` on the steady
    // clock (at once if that has passed); a repeating timer then goes on at
    // its interval, the milliseconds to the deadline.
    virtual void startUntil(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = deadline - std::chrono::steady_clock::now();
        start(int(std::max<qint64>(0, std::chrono::ceil<std::chrono::milliseconds>(left).count())));
    }
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

Q_SIGNALS:
    void timeout();
};

} // namespace zuppix
