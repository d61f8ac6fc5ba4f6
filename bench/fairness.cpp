// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// How long each target really stays up on a real event loop, against its
// TargetTime: first on an idle machine, then with the other core kept busy by
// a spinning process. The window is the real main window with every animation
// running; only the sound is left out. Each run also shows where a late tick's
// time went: how late the loop saw the deadline, and what it was doing then.
//
//   bench_fairness [--targets N]

#include "control/DeadlineTimer.h"
#include "control/GameController.h"
#include "control/NewGameController.h"
#include "ui/Look.h"
#include "ui/SoundCue.h"
#include "ui/main/frmZuppix.h"
#include "ui/widgets/OptionButton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <deque>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

using namespace zuppix;
using namespace zuppix::ui;

namespace {

constexpr int BenchLevel = 3;   // Master level 3: 800 ms, the shortest target time
constexpr int ReactionMs = 120; // when the player's hit lands after a target shows

using SteadyClock = std::chrono::steady_clock;

double Ms(SteadyClock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(std::ceil(p * values.size())) - 1];
}

// Times every event the loop hands out (not the ones sent from inside them).
// A tick of the target timer is the kernel timer's notifier firing: the time
// from its deadline to that moment is how late the loop saw it, and an event
// still running at the deadline is what held it up.
class TimedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    int targetTime = 0; // the ticks of interest: a DeadlineTimer with this interval

    struct Tick {
        double lateMs;
        double workMs;       // the tick's own work: end the target, show and paint the next
        std::string blocker; // what was running at the deadline, or empty
        double blockedMs;    // how long past the deadline it ran
    };

    std::vector<Tick> TakeTicks()
    {
        std::vector<Tick> ticks;
        ticks.swap(m_ticks);
        m_kinds.clear();
        return ticks;
    }

    // The durations of each kind of event since the last TakeTicks().
    const std::map<std::string, std::vector<double>> &kinds() const { return m_kinds; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const SteadyClock::time_point start = SteadyClock::now();
        auto *timer = event->type() == QEvent::SockAct ? qobject_cast<DeadlineTimer *>(receiver->parent()) : nullptr;
        const bool tick = timer && timer->isActive() && timer->interval() == targetTime;
        SteadyClock::time_point deadline;
        if (tick)
            deadline = timer->deadline();
        // Named before it is handled: handling may delete the receiver.
        std::string kind = tick ? std::string("the target timer's tick") : Kind(receiver, event);
        const bool result = QApplication::notify(receiver, event);
        const SteadyClock::time_point end = SteadyClock::now();
        --m_depth;

        if (tick) {
            Tick t {Ms(start - deadline), Ms(end - start), {}, 0};
            for (const Event &e : m_recent) {
                if (e.start < deadline && e.end > deadline) {
                    t.blocker = e.kind;
                    t.blockedMs = Ms(e.end - deadline);
                }
            }
            m_ticks.push_back(t);
        }
        Event e {start, end, std::move(kind)};
        m_kinds[e.kind].push_back(Ms(end - start));
        m_recent.push_back(std::move(e));
        if (m_recent.size() > 16)
            m_recent.pop_front();
        return result;
    }

private:
    struct Event {
        SteadyClock::time_point start, end;
        std::string kind;
    };

    static std::string Kind(QObject *receiver, QEvent *event)
    {
        if (event->type() == QEvent::UpdateRequest)
            return "paint of " + std::string(receiver->metaObject()->className());
        if (auto *timer = qobject_cast<QTimer *>(receiver); timer && event->type() == QEvent::Timer)
            return "step of a " + std::to_string(timer->interval()) + " ms timer";
        return "event " + std::to_string(int(event->type())) + " to " + receiver->metaObject()->className();
    }

    int m_depth = 0;
    std::deque<Event> m_recent;
    std::vector<Tick> m_ticks;
    std::map<std::string, std::vector<double>> m_kinds;
};

// What the ticks of one run say about its tail: how late each tick was seen,
// its own work, and for the late ones what was running at the deadline.
void ReportProfile(TimedApplication &app, double lateMs)
{
    const std::vector<TimedApplication::Tick> ticks = app.TakeTicks();
    std::vector<double> late, work;
    std::map<std::string, std::vector<double>> blockers;
    int unexplained = 0;
    for (const auto &t : ticks) {
        late.push_back(t.lateMs);
        work.push_back(t.workMs);
        if (t.lateMs <= lateMs)
            continue;
        if (t.blocker.empty())
            ++unexplained;
        else
            blockers[t.blocker].push_back(t.blockedMs);
    }
    std::printf("  profile: %zu ticks seen late by median %+.2f ms, p99 %.2f ms; the tick's own work median %.2f ms, "
                "p99 %.2f ms\n",
                ticks.size(), Percentile(late, 0.5), Percentile(late, 0.99), Percentile(work, 0.5),
                Percentile(work, 0.99));
    int lateCount = unexplained;
    for (const auto &[kind, ms] : blockers)
        lateCount += int(ms.size());
    std::printf("  profile: %d ticks seen more than %.1f ms late; %d with nothing running at the deadline (the "
                "wake-up itself)\n",
                lateCount, lateMs, unexplained);
    for (const auto &[kind, ms] : blockers)
        std::printf("  profile:   %zu behind a %s, which ran on for median %.2f ms, worst %.2f ms past the deadline\n",
                    ms.size(), kind.c_str(), Percentile(ms, 0.5), Percentile(ms, 1.0));
    fflush(stdout);
}

void ReportKinds(const TimedApplication &app)
{
    for (const auto &[kind, ms] : app.kinds()) {
        if (Percentile(ms, 1.0) >= 0.1)
            std::printf("  profile: %-45s %6zu events, median %.3f ms, p99 %.3f ms, worst %.2f ms\n", kind.c_str(),
                        ms.size(), Percentile(ms, 0.5), Percentile(ms, 0.99), Percentile(ms, 1.0));
    }
}

class SilentCue : public SoundPlayer
{
public:
    void Open(const QString &) override {}
    void Play(Cue) override {}
    void Beep() override {}
};

// Sees each target appear (once the window has painted it), hits its blocks a moment later as a player would, and plays the
// level again when it is done. A sample is the time from one target showing to
// the next: the tick that ends a target places the next one at once.
class Player : public QObject
{
public:
    Player(frmZuppix &window, QObject *parent)
        : QObject(parent)
        , m_window(window)
    {
        // Connected after the window's own view of the signal: the target
        // has been painted by the time this hears of it.
        connect(&window.controller(), &GameController::targetShown, this, [this](const game::TargetInfo &target) {
            m_cells = target.cells;
            TargetShown();
        });
        m_clock.start();
    }

    // Collects count samples, in milliseconds past TargetTime, then calls done.
    void Run(int count, std::function<void(std::vector<double>)> done)
    {
        m_samples.clear();
        m_wanted = count;
        m_done = std::move(done);
        PlayLevel();
    }

private:
    void PlayLevel()
    {
        // A game loaded at the level is ready to play it again.
        SavedGame game;
        game.difficulty = Difficulty::Master;
        game.levels = BenchLevel - 1;
        for (int level = 1; level < BenchLevel; ++level) {
            game.tries[level] = 1;
            game.levelScore[level] = ScoreFor(level, 1);
        }
        m_window.controller().LoadGame(game);
        m_previous = -1;
        m_window.controller().Play();
    }

    void TargetShown()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (m_previous >= 0 && m_wanted > 0) {
            m_samples.push_back((now - m_previous) / 1e6 - m_window.controller().targetTime());
            if (int(m_samples.size()) == m_wanted) {
                m_wanted = 0;
                QTimer::singleShot(0, this, [this] { m_done(m_samples); });
            }
        }
        m_previous = now;
        QTimer::singleShot(ReactionMs, this, &Player::Hit);
    }

    void Hit()
    {
        for (int cell : m_cells)
            m_window.controller().hit(cell, zuppix::game::Clock::now());
        const GameState &state = m_window.controller().state();
        if (state.targetNo == TargetsPerLevel(BenchLevel) && m_wanted > 0)
            QTimer::singleShot(m_window.controller().targetTime() + 200, this, &Player::LevelOver);
    }

    void LevelOver()
    {
        if (m_window.controller().state().level != BenchLevel + 1) {
            std::fprintf(stderr, "bench_fairness: the level did not end as played\n");
            QCoreApplication::exit(1);
            return;
        }
        PlayLevel();
    }

    frmZuppix &m_window;
    QList<int> m_cells; // of the target shown last
    QElapsedTimer m_clock;
    qint64 m_previous = -1;
    int m_wanted = 0;
    std::vector<double> m_samples;
    std::function<void(std::vector<double>)> m_done;
};

// Prints a run's deviations; with a goal, the verdict against it, which it
// returns. A floor has none: it shows what the goal is up against.
bool Report(const char *condition, std::vector<double> samples, int targetTime, std::optional<double> goal)
{
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted[sorted.size() / 2];
    std::vector<double> size;
    for (double s : samples)
        size.push_back(std::abs(s));
    std::sort(size.begin(), size.end());
    const double p99 = size[size_t(std::ceil(0.99 * size.size())) - 1];
    const double worst = size.back();
    const bool met = !goal || p99 <= *goal;
    std::printf("fairness, %s: %zu targets of %d ms: deviation median %+.2f ms, p99 %.2f ms, worst %.2f ms", condition,
                samples.size(), targetTime, median, p99, worst);
    if (goal)
        std::printf(" (goal: p99 <= %.1f ms) %s\n", *goal, met ? "MET" : "MISSED");
    else
        std::printf(" (a floor, not a goal)\n");
    std::fflush(stdout);
    return met;
}

// The floor: a bare timer, no window, alone or beside a timer that does
// nothing every 10 ms (as the banner's does). A precise QTimer waits in whole
// milliseconds, rounded up, at each wake-up of the event loop, so a busy
// neighbour alone spreads it over a millisecond; the kernel deadline timer the
// window uses for tmrPlay does not depend on those wake-ups.
template<typename Timer>
std::vector<double> BareTimer(int count, int interval, int neighbour)
{
    QTimer idle;
    if (neighbour > 0) {
        QObject::connect(&idle, &QTimer::timeout, &idle, [] {});
        idle.start(neighbour);
    }
    std::vector<double> samples;
    QElapsedTimer clock;
    Timer timer;
    if constexpr (std::is_same_v<Timer, QTimer>)
        timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&timer, &Timer::timeout, &loop, [&] {
        samples.push_back(clock.nsecsElapsed() / 1e6 - interval);
        if (int(samples.size()) == count)
            return loop.quit();
        clock.start();
        timer.start(interval);
    });
    clock.start();
    timer.start(interval);
    loop.exec();
    return samples;
}

[[noreturn]] void Spin()
{
    volatile unsigned long counter = 0;
    for (;;)
        counter = counter + 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--spin") == 0)
        Spin();
    int targets = 240;
    if (argc > 2 && std::strcmp(argv[1], "--targets") == 0)
        targets = std::max(10, std::atoi(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    TimedApplication app(argc, argv);
    ApplyStyle();
    LoadFonts();

    Report("floor: bare precise QTimer beside a 10 ms timer", BareTimer<QTimer>(targets, 100, 10), 100, std::nullopt);
    Report("floor: bare DeadlineTimer beside a 10 ms timer", BareTimer<DeadlineTimer>(targets, 100, 10), 100,
           std::nullopt);

    QTemporaryDir folder;
    if (!QFile::copy(QStringLiteral(ZUPPIX_DEFAULT_SCORES), folder.filePath(QStringLiteral("HighScores.dat")))) {
        std::fprintf(stderr, "bench_fairness: cannot copy HighScores.dat\n");
        return 1;
    }
    SilentCue sound;
    const auto game = NewGameController(folder.path());
    frmZuppix window(ProgramFolders {folder.path(), folder.path()}, sound, *game);
    window.showMaximized();

    // Master chosen as the player chooses it: the option turns on.
    for (OptionButton *option : window.findChildren<OptionButton *>())
        if (option->text() == QStringLiteral("Master"))
            option->setChecked(true);

    auto *player = new Player(window, &app);
    if (window.controller().state().difficulty != Difficulty::Master) {
        std::fprintf(stderr, "bench_fairness: the Master option is not where it belongs\n");
        return 1;
    }

    QProcess spinner;
    bool met = true;
    app.TakeTicks();
    player->Run(targets, [&](std::vector<double> idle) {
        met &= Report("idle", idle, window.controller().targetTime(), 0.5);
        ReportKinds(app);
        ReportProfile(app, 0.5);
        spinner.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--spin")});
        spinner.waitForStarted();
        QTimer::singleShot(1000, player, [&] {
            player->Run(targets, [&](std::vector<double> loaded) {
                met &= Report("other core busy", loaded, window.controller().targetTime(), 2);
                ReportProfile(app, 2);
                spinner.kill();
                spinner.waitForFinished();
                QCoreApplication::exit(met ? 0 : 2);
            });
        });
    });
    app.targetTime = window.controller().targetTime(); // the level is loaded by now
    const int status = app.exec();
    if (spinner.state() != QProcess::NotRunning) {
        spinner.kill();
        spinner.waitForFinished();
    }
    return status;
}
