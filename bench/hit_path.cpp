// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// What keeping the reaction history costs the moments a player feels: a hit
// (the mouse-down's time placed on the game's clock, the block counted) and
// the target's tick (the target ended, the next one placed and started).
// Two games are played side by side, level by level in turn, on timers the
// benchmark fires: one as the program runs it, one with the history's
// recorder cut off. The spread between the halves of the same game is the
// noise the difference is read against.
//
//   bench_hit_path [levels]
//   valgrind --tool=callgrind --instr-atstart=no bench_hit_path --instructions
//     counts the instructions of one level of each game alone (repeatable
//     whatever else the machine does).
#include "ManualTimer.h"

#include "control/GameController.h"
#include "ui/EventClock.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace zuppix;
using game::Clock;

namespace {

struct Samples {
    std::vector<double> hits;  // microseconds
    std::vector<double> ticks; // microseconds
};

double Quantile(std::vector<double> values, double q)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))];
}

// One game on timers fired here; the view's part (paint, then say so) is a
// call straight back.
class Player
{
public:
    Player(const QString &folder, bool recorder)
        : m_game(folder)
    {
        GameController &c = *m_game.controller;
        if (!recorder)
            QObject::disconnect(&c, nullptr, &c.recorder(), nullptr);
        QObject::connect(&c, &GameController::targetShown, &c, [this](const game::TargetInfo &target) {
            m_cells = target.cells;
            m_game.controller->targetOnScreen(Clock::now());
        });
        c.ChooseDifficulty(Difficulty::Master);
        c.Play();
        m_game.quiet->fire();
    }

    // Plays the level on the board to its end, every block hit; the next
    // level (or, after the last, a new game) is then ready on the board.
    void PlayLevel(Samples &into)
    {
        GameController &c = *m_game.controller;
        while (c.phase() == Phase::Playing) {
            for (int cell : QList<int>(m_cells)) {
                const auto pressed = Clock::now();
                // A stamp on a window system's own millisecond clock, as X gives one.
                const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(pressed.time_since_epoch());
                const auto at = m_clock.Map(quint64(stamp.count()) + 5000, pressed);
                c.hit(cell, at);
                into.hits.push_back(Micro(Clock::now() - pressed));
            }
            const auto tick = Clock::now();
            m_game.play->fire();
            into.ticks.push_back(Micro(Clock::now() - tick));
        }
        if (c.phase() == Phase::LevelDone && c.state().level < LevelCount - 1) {
            c.Continue();
        } else {
            // Short of the last level: a won game would ask for a name.
            c.Restart();
            c.ChooseDifficulty(Difficulty::Master);
            c.Play();
        }
        m_game.quiet->fire();
    }

    void Flush() { m_game.controller->History(); }

private:
    static double Micro(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

    ManualGame m_game;
    ui::EventClock m_clock;
    QList<int> m_cells;
};

void Report(const char *what, const std::vector<double> &a, const std::vector<double> &b)
{
    std::printf("  %-22s median %6.2f us, p99 %6.2f us   |   %6.2f us, %6.2f us   (%zu)\n", what, Quantile(a, 0.5),
                Quantile(a, 0.99), Quantile(b, 0.5), Quantile(b, 0.99), a.size());
}

void Halves(const char *what, const std::vector<double> &all)
{
    std::vector<double> first, second;
    for (size_t i = 0; i < all.size(); ++i)
        (i % 2 ? second : first).push_back(all[i]);
    Report(what, first, second);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir shipped, cut;
    Player withHistory(shipped.path(), true);
    Player without(cut.path(), false);

    if (argc > 1 && std::strcmp(argv[1], "--instructions") == 0) {
        // Warm both up first: the first level of a game pays for first-time work.
        Samples ignored;
        withHistory.PlayLevel(ignored);
        without.PlayLevel(ignored);
        withHistory.Flush();
        CALLGRIND_START_INSTRUMENTATION;
        withHistory.PlayLevel(ignored);
        withHistory.Flush();
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT("with the history");
        CALLGRIND_START_INSTRUMENTATION;
        without.PlayLevel(ignored);
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT("without the history");
        return 0;
    }

    const int levels = argc > 1 ? std::max(2, std::atoi(argv[1])) : 600;
    Samples a, b;
    for (int level = 0; level < levels; ++level) {
        // Take turns on who goes first, so neither always meets a warm cache.
        if (level % 2) {
            withHistory.PlayLevel(a);
            without.PlayLevel(b);
        } else {
            without.PlayLevel(b);
            withHistory.PlayLevel(a);
        }
    }
    withHistory.Flush();
    std::printf("hit path over %d levels of Master, each game (microseconds of work on the game's thread):\n", levels);
    std::printf("  %-22s %-36s|   %s\n", "", "with the history", "without");
    Report("hit", a.hits, b.hits);
    Report("tick", a.ticks, b.ticks);
    std::printf("noise: the same game, alternate samples against each other\n");
    Halves("hit, with", a.hits);
    Halves("hit, without", b.hits);
    Halves("tick, with", a.ticks);
    Halves("tick, without", b.ticks);
    return 0;
}
