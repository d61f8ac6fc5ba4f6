// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryStats.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <vector>

namespace zuppix {

namespace {

// Nearest rank: the smallest value with at least percent % of them at or below it.
size_t Rank(size_t count, int percent)
{
    return std::max<size_t>(1, (count * size_t(percent) + 99) / 100);
}

int Percentile(std::vector<int> &values, int percent)
{
    if (values.empty())
        return -1;
    const size_t rank = Rank(values.size(), percent);
    std::nth_element(values.begin(), values.begin() + qsizetype(rank - 1), values.end());
    return values[rank - 1];
}

ReactionSummary Summary(std::vector<int> &reactions, int misses)
{
    ReactionSummary summary;
    summary.hits = int(reactions.size());
    summary.misses = misses;
    summary.p90 = Percentile(reactions, 90);
    summary.median = Percentile(reactions, 50);
    return summary;
}

// Every reaction of a difficulty, as a count per millisecond: the same
// percentiles as the sorted values, in memory that does not grow with them.
// A reaction beyond what a file can hold (given by a caller) is kept as it is.
class Counts
{
public:
    static constexpr int Span = 100000;

    void Add(int ms)
    {
        ++m_total;
        if (ms >= Span) {
            m_beyond.push_back(ms);
            return;
        }
        if (m_counts.empty())
            m_counts.resize(Span);
        ++m_counts[size_t(ms)];
    }

    int Percentile(int percent)
    {
        if (m_total == 0)
            return -1;
        const size_t rank = Rank(m_total, percent);
        size_t seen = 0;
        for (size_t ms = 0; ms < m_counts.size(); ++ms) {
            seen += size_t(m_counts[ms]);
            if (seen >= rank)
                return int(ms);
        }
        std::sort(m_beyond.begin(), m_beyond.end());
        return m_beyond[rank - seen - 1];
    }

    ReactionSummary Summary(int misses)
    {
        ReactionSummary summary;
        summary.hits = int(m_total);
        summary.misses = misses;
        summary.p90 = Percentile(90);
        summary.median = Percentile(50);
        return summary;
    }

private:
    std::vector<int> m_counts;
    std::vector<int> m_beyond;
    size_t m_total = 0;
};

// The local day of a time, asking the time zone only when a new day begins:
// records come in time order, so a million of them cross a few hundred days.
class DayCache
{
public:
    QDate operator()(qint64 utcSeconds)
    {
        if (utcSeconds < m_start || utcSeconds >= m_end) {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds);
            m_day = local.date();
            m_start = local.date().startOfDay().toSecsSinceEpoch();
            m_end = local.date().addDays(1).startOfDay().toSecsSinceEpoch();
        }
        return m_day;
    }

private:
    qint64 m_start = 1;
    qint64 m_end = 0;
    QDate m_day;
};

struct Group {
    qint64 firstUtc = 0;
    QDate day;
    std::vector<int> reactions;
};

struct LevelTry {
    int targets = 0;
    bool missed = false;
    int lastTarget = 0;
};

} // namespace

struct HistorySummariser::State {
    Difficulty difficulty = Difficulty::None;
    quint32 currentGame = 0;
    std::function<QDate(qint64)> localDay;
    DayCache systemDay;

    HistoryStats stats;
    Counts all;
    std::vector<int> current;
    int allMisses = 0;
    int currentMisses = 0;

    // Games and days in the order they first appear.
    QHash<quint32, int> gameIndex;
    std::vector<Group> games;
    QHash<QDate, int> dayIndex;
    std::vector<Group> days;
    QHash<quint64, LevelTry> levelTries;

    bool any = false;
    ReactionRecord previous;
    size_t game = 0;
    size_t day = 0;
    quint64 levelTry = 0;

    QDate DayOf(qint64 utc) { return localDay ? localDay(utc) : systemDay(utc); }
};

HistorySummariser::HistorySummariser(Difficulty difficulty, quint32 currentGame, std::function<QDate(qint64)> localDay)
    : d(std::make_unique<State>())
{
    d->difficulty = difficulty;
    d->currentGame = currentGame;
    d->localDay = std::move(localDay);
}

HistorySummariser::~HistorySummariser() = default;
HistorySummariser::HistorySummariser(HistorySummariser &&) noexcept = default;
HistorySummariser &HistorySummariser::operator=(HistorySummariser &&) noexcept = default;

void HistorySummariser::Add(const ReactionRecord &record)
{
    State &s = *d;
    if (s.difficulty != Difficulty::None && record.difficulty != s.difficulty)
        return;
    // A target's blocks lie together, so most records look nothing up.
    const bool sameGame = s.any && s.previous.game == record.game;
    const bool sameTarget = sameGame && s.previous.level == record.level && s.previous.tryNumber == record.tryNumber
        && s.previous.target == record.target;
    if (!sameGame) {
        auto it = s.gameIndex.constFind(record.game);
        if (it == s.gameIndex.cend()) {
            it = s.gameIndex.insert(record.game, int(s.games.size()));
            s.games.push_back({record.utcSeconds, s.DayOf(record.utcSeconds), {}});
        }
        s.game = size_t(*it);
    }
    if (!sameTarget) {
        ++s.stats.targets;
        const QDate today = s.DayOf(record.utcSeconds);
        auto it = s.dayIndex.constFind(today);
        if (it == s.dayIndex.cend()) {
            it = s.dayIndex.insert(today, int(s.days.size()));
            s.days.push_back({record.utcSeconds, today, {}});
        }
        s.day = size_t(*it);
        s.levelTry = quint64(record.game) << 32 | quint64(quint8(record.level)) << 16 | quint16(record.tryNumber);
        LevelTry &levelTry = s.levelTries[s.levelTry];
        if (record.target != levelTry.lastTarget) {
            ++levelTry.targets;
            levelTry.lastTarget = record.target;
        }
    }
    s.previous = record;
    s.any = true;

    const bool inCurrent = s.currentGame != 0 && record.game == s.currentGame;
    if (!record.hit()) {
        ++s.allMisses;
        s.currentMisses += inCurrent;
        s.levelTries[s.levelTry].missed = true;
        return;
    }
    const int ms = record.reactionMs;
    s.all.Add(ms);
    if (inCurrent)
        s.current.push_back(ms);
    s.games[s.game].reactions.push_back(ms);
    s.days[s.day].reactions.push_back(ms);
    ++s.stats.histogram[size_t(std::min(ms / HistoryStats::BinMs, HistoryStats::BinCount - 1))];
    if (s.stats.fastest < 0 || ms < s.stats.fastest)
        s.stats.fastest = ms;
}

HistoryStats HistorySummariser::Finish()
{
    State &s = *d;
    HistoryStats stats = s.stats;
    stats.games = int(s.games.size());
    stats.allTime = s.all.Summary(s.allMisses);
    stats.thisGame = Summary(s.current, s.currentMisses);

    // Games by when they started; two copies may have interleaved theirs.
    std::stable_sort(s.games.begin(), s.games.end(),
                     [](const Group &a, const Group &b) { return a.firstUtc < b.firstUtc; });
    for (Group &g : s.games) {
        const int hits = int(g.reactions.size());
        const int median = Percentile(g.reactions, 50);
        stats.byGame.append({g.firstUtc, g.day, median, hits});
        if (hits >= HistoryStats::MinHitsForBestGame && (stats.bestGameMedian < 0 || median < stats.bestGameMedian)) {
            stats.bestGameMedian = median;
            stats.bestGameUtc = g.firstUtc;
        }
    }
    std::stable_sort(s.days.begin(), s.days.end(), [](const Group &a, const Group &b) { return a.day < b.day; });
    for (Group &day : s.days)
        stats.byDay.append({day.firstUtc, day.day, Percentile(day.reactions, 50), int(day.reactions.size())});

    for (auto it = s.levelTries.cbegin(); it != s.levelTries.cend(); ++it) {
        const int level = int((it.key() >> 16) & 0xFF);
        if (!it->missed && it->targets == TargetsPerLevel(level))
            stats.bestLevel = std::max(stats.bestLevel, level);
    }
    *d = State {};
    return stats;
}

HistoryStats Summarise(const QList<ReactionRecord> &records, Difficulty difficulty, quint32 currentGame,
                       const std::function<QDate(qint64)> &localDay)
{
    HistorySummariser summariser(difficulty, currentGame, localDay);
    for (const ReactionRecord &record : records)
        summariser.Add(record);
    return summariser.Finish();
}

HistoryFigures SummariseHistory(const ReactionHistory &history, quint32 currentGame,
                                const std::function<QDate(qint64)> &localDay)
{
    std::array<HistorySummariser, DifficultyCount + 1> summarisers = {
        HistorySummariser(Difficulty::None, currentGame, localDay),
        HistorySummariser(Difficulty::Beginner, currentGame, localDay),
        HistorySummariser(Difficulty::Intermediate, currentGame, localDay),
        HistorySummariser(Difficulty::Master, currentGame, localDay)};
    HistoryReader reader(history.path());
    ReactionRecord record;
    while (reader.Next(record)) {
        summarisers[0].Add(record);
        summarisers[size_t(record.difficulty)].Add(record);
    }
    HistoryFigures figures;
    figures.read = reader.scan();
    for (size_t i = 0; i < summarisers.size(); ++i)
        figures.stats[i] = summarisers[i].Finish();
    return figures;
}

} // namespace zuppix
