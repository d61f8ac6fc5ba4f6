// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/FolderLock.h"

#include <chrono>
#include <functional>

// A wait for the data folder's lock on a clock the test owns: each sleep
// moves the clock on by the retry at once and is counted, and the test may
// act at each (let another holder go), so no real time passes.
class ManualLockWait
{
public:
    zuppix::DataFiles::LockWait wait(std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        zuppix::DataFiles::LockWait wait;
        wait.patience = patience;
        wait.clock = [this] { return m_now; };
        wait.sleep = [this](std::chrono::milliseconds step) {
            m_now += step;
            ++sleeps;
            if (onSleep)
                onSleep(sleeps);
        };
        return wait;
    }

    int sleeps = 0;
    std::function<void(int)> onSleep;

private:
    std::chrono::steady_clock::time_point m_now;
};

// The lock waits of this thread go to a ManualLockWait while this lives.
class ManualLockWaitScope
{
public:
    explicit ManualLockWaitScope(ManualLockWait &wait, std::chrono::milliseconds patience = std::chrono::seconds(10))
        : m_scope(wait.wait(patience))
    {
    }

private:
    zuppix::DataFiles::LockWaitScope m_scope;
};
