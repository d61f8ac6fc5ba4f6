// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"
#include "storage/ReactionHistory.h"

#include <QObject>

#include <array>
#include <functional>

namespace zuppix {

// Keeps the reactions of the running target as the game's events report
// them and hands them over whole when the target ends: a hit only notes two
// numbers, the writing happens after the target's time is up.
class ReactionRecorder : public QObject
{
    Q_OBJECT
public:
    using Sink = std::function<void(QList<ReactionRecord>)>;
    // Wall-clock now, for the UTC time of each line; tests give their own.
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    explicit ReactionRecorder(Sink sink, QObject *parent = nullptr);

    void setWallClock(WallClock clock) { m_wallClock = std::move(clock); }
    // The game the history knows the current one by; 0 before the first.
    quint32 currentGame() const { return m_game; }

public Q_SLOTS:
    void gameStarted();
    void targetShown(const zuppix::game::TargetInfo &target);
    void targetStarted(const zuppix::game::Onset &onset);
    void blockHit(int cell, zuppix::game::Clock::time_point at);
    void targetEnded(const QList<int> &unhitCells);
    void targetWithdrawn();

private:
    Sink m_sink;
    WallClock m_wallClock;
    quint32 m_game = 0;
    bool m_running = false; // a target is shown and not yet ended or withdrawn
    bool m_started = false; // its time has started
    game::TargetInfo m_target;
    game::Onset m_onset;
    struct Hit {
        int cell = 0;
        game::Clock::time_point at;
    };
    std::array<Hit, 5> m_hits {};
    int m_hitCount = 0;
};

} // namespace zuppix
