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
int Percentile(std::vector<int> &values, int percent)
{
    if (values.empty())
        return -1;
    const size_t rank = std::max<size_t>(1, (values.size() * size_t(percent) + 99) / 100);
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

HistoryStats Summarise(const QList<ReactionRecord> &records, Difficulty difficulty, quint32 currentGame,
                       const std::function<QDate(qint64)> &localDay)
{
    HistoryStats stats;
    DayCache systemDay;
    const auto dayOf = [&](qint64 utc) { return localDay ? localDay(utc) : systemDay(utc); };

    std::vector<int> all;
    all.reserve(size_t(records.size()));
    std::vector<int> current;
    int allMisses = 0, currentMisses = 0;

    // Games and days in the order they first appear.
    QHash<quint32, int> gameIndex;
    std::vector<Group> games;
    QHash<QDate, int> dayIndex;
    std::vector<Group> days;
    QHash<quint64, LevelTry> levelTries;

    const ReactionRecord *previous = nullptr;
    Group *game = nullptr;
    Group *day = nullptr;
    LevelTry *levelTry = nullptr;
    for (const ReactionRecord &record : records) {
        if (difficulty != Difficulty::None && record.difficulty != difficulty)
            continue;
        // A target's blocks lie together, so most records look nothing up.
        const bool sameGame = previous && previous->game == record.game;
        const bool sameTarget = sameGame && previous->level == record.level && previous->tryNumber == record.tryNumber
            && previous->target == record.target;
        if (!sameGame) {
            auto it = gameIndex.constFind(record.game);
            if (it == gameIndex.cend()) {
                it = gameIndex.insert(record.game, int(games.size()));
                games.push_back({record.utcSeconds, dayOf(record.utcSeconds), {}});
            }
            game = &games[size_t(*it)];
        }
        if (!sameTarget) {
            ++stats.targets;
            const QDate today = dayOf(record.utcSeconds);
            auto it = dayIndex.constFind(today);
            if (it == dayIndex.cend()) {
                it = dayIndex.insert(today, int(days.size()));
                days.push_back({record.utcSeconds, today, {}});
            }
            day = &days[size_t(*it)];
            const quint64 key = quint64(record.game) << 32 | quint64(quint8(record.level)) << 16 | quint16(record.tryNumber);
            levelTry = &levelTries[key];
            if (record.target != levelTry->lastTarget) {
                ++levelTry->targets;
                levelTry->lastTarget = record.target;
            }
        }
        previous = &record;

        const bool inCurrent = currentGame != 0 && record.game == currentGame;
        if (!record.hit()) {
            ++allMisses;
            currentMisses += inCurrent;
            levelTry->missed = true;
            continue;
        }
        const int ms = record.reactionMs;
        all.push_back(ms);
        if (inCurrent)
            current.push_back(ms);
        game->reactions.push_back(ms);
        day->reactions.push_back(ms);
        ++stats.histogram[size_t(std::min(ms / HistoryStats::BinMs, HistoryStats::BinCount - 1))];
        if (stats.fastest < 0 || ms < stats.fastest)
            stats.fastest = ms;
    }

    stats.games = int(games.size());
    stats.allTime = Summary(all, allMisses);
    stats.thisGame = Summary(current, currentMisses);

    // Games by when they started; two copies may have interleaved theirs.
    std::stable_sort(games.begin(), games.end(), [](const Group &a, const Group &b) { return a.firstUtc < b.firstUtc; });
    for (Group &g : games) {
        const int hits = int(g.reactions.size());
        const int median = Percentile(g.reactions, 50);
        stats.byGame.append({g.firstUtc, g.day, median, hits});
        if (hits >= HistoryStats::MinHitsForBestGame && (stats.bestGameMedian < 0 || median < stats.bestGameMedian)) {
            stats.bestGameMedian = median;
            stats.bestGameUtc = g.firstUtc;
        }
    }
    std::stable_sort(days.begin(), days.end(), [](const Group &a, const Group &b) { return a.day < b.day; });
    for (Group &d : days)
        stats.byDay.append({d.firstUtc, d.day, Percentile(d.reactions, 50), int(d.reactions.size())});

    for (auto it = levelTries.cbegin(); it != levelTries.cend(); ++it) {
        const int level = int((it.key() >> 16) & 0xFF);
        if (!it->missed && it->targets == TargetsPerLevel(level))
            stats.bestLevel = std::max(stats.bestLevel, level);
    }
    return stats;
}

} // namespace zuppix
