// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryStats.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QTimeZone>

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
// Qt's own reading of the system's zone answers without asking the C
// library, which looks at the zone's file again on every call.
class DayCache
{
public:
    QDate operator()(qint64 utcSeconds)
    {
        if (utcSeconds < m_start || utcSeconds >= m_end) {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(utcSeconds, m_zone);
            m_day = local.date();
            m_start = m_day.startOfDay(m_zone).toSecsSinceEpoch();
            m_end = m_day.addDays(1).startOfDay(m_zone).toSecsSinceEpoch();
        }
        return m_day;
    }

private:
    QTimeZone m_zone = QTimeZone::systemTimeZone();
    qint64 m_start = 1;
    qint64 m_end = 0;
    QDate m_day;
};

// The hits of one game or one day. All groups' hits lie in one array, each
// group's in runs: a game's records (and a day's) come together, and a run
// breaks only where two copies of the game interleaved theirs. So a million
// hits take no allocation of their own.
struct Group {
    qint64 firstUtc = 0;
    QDate day;
    int hits = 0;
    struct Run {
        size_t begin = 0;
        size_t end = 0;
    };
    std::vector<Run> runs;

    void Add(std::vector<int> &values, int ms)
    {
        if (runs.empty() || runs.back().end != values.size())
            runs.push_back({values.size(), values.size()});
        values.push_back(ms);
        ++runs.back().end;
        ++hits;
    }

    int Median(std::vector<int> &values) const
    {
        if (runs.size() == 1) {
            // Runs never overlap, so a run is ordered in place.
            const auto begin = values.begin() + qsizetype(runs[0].begin);
            const auto end = values.begin() + qsizetype(runs[0].end);
            const auto nth = begin + qsizetype(Rank(size_t(end - begin), 50) - 1);
            std::nth_element(begin, nth, end);
            return *nth;
        }
        std::vector<int> all;
        all.reserve(size_t(hits));
        for (const Run &run : runs)
            all.insert(all.end(), values.begin() + qsizetype(run.begin), values.begin() + qsizetype(run.end));
        return Percentile(all, 50);
    }
};

struct LevelTry {
    int level = 0;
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

    // Games and days in the order they first appear, and their hits.
    QHash<quint32, int> gameIndex;
    std::vector<Group> games;
    std::vector<int> gameHits;
    QHash<QDate, int> dayIndex;
    std::vector<Group> days;
    std::vector<int> dayHits;
    // Each level's tries, by game, level and try.
    QHash<quint64, int> levelTryIndex;
    std::vector<LevelTry> levelTries;

    bool any = false;
    ReactionRecord previous;
    size_t game = 0;
    size_t day = 0;
    size_t levelTry = 0;
    quint64 levelTryKey = 0;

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

void HistorySummariser::Reserve(qsizetype hits)
{
    d->gameHits.reserve(size_t(hits));
    d->dayHits.reserve(size_t(hits));
}

void HistorySummariser::Add(const ReactionRecord &record)
{
    State &s = *d;
    if (s.difficulty != Difficulty::None && record.difficulty != s.difficulty)
        return;
    // A target's blocks lie together, a level's targets too, and a game's
    // levels, so most records look nothing up.
    const bool sameGame = s.any && s.previous.game == record.game;
    const bool sameTarget = sameGame && s.previous.level == record.level && s.previous.tryNumber == record.tryNumber
        && s.previous.target == record.target;
    if (!sameGame) {
        auto it = s.gameIndex.constFind(record.game);
        if (it == s.gameIndex.cend()) {
            it = s.gameIndex.insert(record.game, int(s.games.size()));
            s.games.push_back({record.utcSeconds, s.DayOf(record.utcSeconds), 0, {}});
        }
        s.game = size_t(*it);
    }
    if (!sameTarget) {
        ++s.stats.targets;
        const QDate today = s.DayOf(record.utcSeconds);
        if (s.days.empty() || s.days[s.day].day != today) {
            auto it = s.dayIndex.constFind(today);
            if (it == s.dayIndex.cend()) {
                it = s.dayIndex.insert(today, int(s.days.size()));
                s.days.push_back({record.utcSeconds, today, 0, {}});
            }
            s.day = size_t(*it);
        }
        const quint64 key = quint64(record.game) << 32 | quint64(quint8(record.level)) << 16
            | quint16(record.tryNumber);
        if (s.levelTries.empty() || key != s.levelTryKey) {
            auto it = s.levelTryIndex.constFind(key);
            if (it == s.levelTryIndex.cend()) {
                it = s.levelTryIndex.insert(key, int(s.levelTries.size()));
                s.levelTries.push_back({record.level, 0, false, 0});
            }
            s.levelTry = size_t(*it);
            s.levelTryKey = key;
        }
        LevelTry &levelTry = s.levelTries[s.levelTry];
        if (record.target != levelTry.lastTarget) {
            ++levelTry.targets;
            levelTry.lastTarget = record.target;
        }
    }
    s.previous = record;
    s.any = true;

    HistoryStats::Displays &displays = s.stats.displays;
    if (record.refreshMilliHz == 0) {
        ++displays.unknownRate;
    } else {
        displays.lowestMilliHz = displays.knownRate ? std::min(displays.lowestMilliHz, record.refreshMilliHz)
                                                    : record.refreshMilliHz;
        displays.highestMilliHz = std::max(displays.highestMilliHz, record.refreshMilliHz);
        ++displays.knownRate;
    }
    ++(record.onset == game::OnsetSource::Presentation ? displays.presented : displays.painted);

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
    s.games[s.game].Add(s.gameHits, ms);
    s.days[s.day].Add(s.dayHits, ms);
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
    for (const Group &g : s.games) {
        const int median = g.hits > 0 ? g.Median(s.gameHits) : -1;
        stats.byGame.append({g.firstUtc, g.day, median, g.hits});
        if (g.hits >= HistoryStats::MinHitsForBestGame && (stats.bestGameMedian < 0 || median < stats.bestGameMedian)) {
            stats.bestGameMedian = median;
            stats.bestGameUtc = g.firstUtc;
        }
    }
    std::stable_sort(s.days.begin(), s.days.end(), [](const Group &a, const Group &b) { return a.day < b.day; });
    for (const Group &day : s.days)
        stats.byDay.append({day.firstUtc, day.day, day.hits > 0 ? day.Median(s.dayHits) : -1, day.hits});

    for (const LevelTry &levelTry : s.levelTries) {
        if (!levelTry.missed && levelTry.targets == TargetsPerLevel(levelTry.level))
            stats.bestLevel = std::max(stats.bestLevel, levelTry.level);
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
    // One calendar for all four: each record is looked up once, not twice.
    DayCache systemDay;
    const std::function<QDate(qint64)> dayOf = localDay ? localDay
                                                        : [&systemDay](qint64 utc) { return systemDay(utc); };
    std::array<HistorySummariser, DifficultyCount + 1> summarisers = {
        HistorySummariser(Difficulty::None, currentGame, dayOf),
        HistorySummariser(Difficulty::Beginner, currentGame, dayOf),
        HistorySummariser(Difficulty::Intermediate, currentGame, dayOf),
        HistorySummariser(Difficulty::Master, currentGame, dayOf)};
    // A line is some 48 bytes (a few more since version 2); what is reserved
    // and not reached is never touched.
    qint64 bytes = 0;
    for (const QString &path : {history.oldPath(), history.path()})
        bytes += qMin(QFileInfo(path).size(), ReactionHistory::MaxFileBytes);
    const qsizetype lines = qsizetype(bytes / 48);
    for (HistorySummariser &summariser : summarisers)
        summariser.Reserve(lines);
    HistoryReader reader(history);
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
