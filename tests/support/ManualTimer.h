// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "control/GameController.h"
#include "game/GameTimer.h"

#include <memory>

// A game timer that only the test fires: no real time passes under a test.
class ManualTimer : public zuppix::GameTimer
{
public:
    void start(int msec) override
    {
        m_interval = msec;
        m_active = true;
        ++starts;
    }
    void startUntil(std::chrono::steady_clock::time_point at) override
    {
        deadline = at;
        GameTimer::startUntil(at);
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }

    // The interval has passed: a tick, as the real timer gives it, only while it runs.
    void fire()
    {
        if (m_active)
            Q_EMIT timeout();
    }

    int starts = 0;
    std::chrono::steady_clock::time_point deadline; // the last startUntil's

private:
    int m_interval = 0;
    bool m_active = false;
};

// A game controller on timers the test fires.
struct ManualGame {
    explicit ManualGame(const QString &dataFolder, zuppix::RandomSource random = {})
    {
        auto playTimer = std::make_unique<ManualTimer>();
        auto quietTimer = std::make_unique<ManualTimer>();
        auto lockTimer = std::make_unique<ManualTimer>();
        play = playTimer.get();
        quiet = quietTimer.get();
        lock = lockTimer.get();
        controller = std::make_unique<zuppix::GameController>(dataFolder, std::move(playTimer), std::move(quietTimer),
                                                              std::move(lockTimer), std::move(random));
    }

    ManualTimer *play = nullptr;
    ManualTimer *quiet = nullptr;
    ManualTimer *lock = nullptr;
    std::unique_ptr<zuppix::GameController> controller;
};
