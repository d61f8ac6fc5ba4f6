// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/ReactionHistory.h"

#include <QDate>
#include <QList>

#include <array>
#include <functional>
#include <memory>

namespace zuppix {

// Median, slow tail and counts of a set of reactions.
struct ReactionSummary {
    int median = -1; // ms; -1 with no hit
    int p90 = -1;    // ms, the 90th percentile (nearest rank)
    int hits = 0;
    int misses = 0;

    double hitRate() const { return hits + misses ? double(hits) / (hits + misses) : 0.0; }
};

// The figures the Statistics window shows, for one difficulty or all.
struct HistoryStats {
    // Fixed bins so that charts compare from one day to the next; the last
    // bin also holds everything slower.
    static constexpr int BinMs = 50;
    static constexpr int BinCount = 40;
    std::array<int, BinCount> histogram {};

    ReactionSummary allTime;
    ReactionSummary thisGame; // the game being played, when it is in the history

    int games = 0;
    int targets = 0;

    // Personal bests; -1 / 0 when there is none yet.
    int fastest = -1;        // ms
    int bestGameMedian = -1; // ms, among games with at least MinHitsForBestGame hits
    qint64 bestGameUtc = 0;  // when that game started
    int bestLevel = 0;       // the highest level played through in one try with every block hit
    static constexpr int MinHitsForBestGame = 10;

    // Progress: one point per game (in the order they started) or per day.
    struct Point {
        qint64 utcSeconds = 0; // the game's first record, or the day's first
        QDate day;             // the local day
        int median = -1;
        int hits = 0;
    };
    QList<Point> byGame;
    QList<Point> byDay;

    // The displays the blocks were shown on, and where their onsets came from.
    struct Displays {
        quint32 lowestMilliHz = 0; // among the known refresh rates; 0 with none known
        quint32 highestMilliHz = 0;
        int knownRate = 0;   // blocks whose display's refresh rate is known
        int unknownRate = 0; // blocks whose is not (every one before version 2)
        int presented = 0;   // blocks timed from the display's presentation report
        int painted = 0;     // blocks timed from the paint's return
    } displays;
};

// Works out the figures of one difficulty (None: all of them) from records
// given one at a time, keeping what the figures need rather than the
// records: a count per millisecond, and each game's and day's reactions.
// currentGame names the game in play (0: none). localDay maps a UTC time to
// its day on the player's calendar; by default the system's time zone.
class HistorySummariser
{
public:
    explicit HistorySummariser(Difficulty difficulty, quint32 currentGame = 0,
                               std::function<QDate(qint64)> localDay = {});
    ~HistorySummariser();
    HistorySummariser(HistorySummariser &&) noexcept;
    HistorySummariser &operator=(HistorySummariser &&) noexcept;

    // Room for about this many hits, so that the arrays they go in need not
    // grow (and be copied) one doubling at a time.
    void Reserve(qsizetype hits);
    void Add(const ReactionRecord &record);
    HistoryStats Finish();

private:
    struct State;
    std::unique_ptr<State> d;
};

// The figures of the records of one difficulty (None: all of them).
HistoryStats Summarise(const QList<ReactionRecord> &records, Difficulty difficulty, quint32 currentGame = 0,
                       const std::function<QDate(qint64)> &localDay = {});

// The figures of every choice the Statistics window offers, from one read of
// the history: stats[0] for all difficulties, stats[d] for difficulty d.
struct HistoryFigures {
    HistoryScan read;
    std::array<HistoryStats, DifficultyCount + 1> stats;
};
HistoryFigures SummariseHistory(const ReactionHistory &history, quint32 currentGame = 0,
                                const std::function<QDate(qint64)> &localDay = {});

} // namespace zuppix
