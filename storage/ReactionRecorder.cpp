// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionRecorder.h"

#include <QRandomGenerator>

#include <cmath>

namespace zuppix {

namespace {

qint64 UtcSeconds(std::chrono::system_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// A rate no display has (or none given) is recorded as not known.
quint32 MilliHz(double hz)
{
    return hz > 0 && hz < 10000 ? quint32(std::lround(hz * 1000)) : 0;
}

} // namespace

ReactionRecorder::ReactionRecorder(Sink sink, QObject *parent)
    : QObject(parent)
    , m_sink(std::move(sink))
    , m_wallClock([] { return std::chrono::system_clock::now(); })
{
}

void ReactionRecorder::gameStarted()
{
    // Random, so that two copies playing at once never share an id.
    do
        m_game = QRandomGenerator::system()->generate();
    while (m_game == 0);
}

void ReactionRecorder::targetShown(const game::TargetInfo &target)
{
    if (m_game == 0)
        gameStarted();
    m_target = target;
    m_running = true;
    m_started = false;
    m_hitCount = 0;
}

void ReactionRecorder::targetStarted(const game::Onset &onset)
{
    m_onset = onset;
    m_started = m_running;
}

void ReactionRecorder::blockHit(int cell, game::Clock::time_point at)
{
    // A block hit once painted counts, also before the display's report of
    // its frame has arrived.
    if (m_running && m_hitCount < int(m_hits.size()))
        m_hits[size_t(m_hitCount++)] = {cell, at};
}

void ReactionRecorder::targetEnded(const QList<int> &unhitCells)
{
    if (!m_started)
        return;
    m_running = m_started = false;
    const auto wallNow = m_wallClock();
    const auto steadyNow = game::Clock::now();

    QList<ReactionRecord> records;
    records.reserve(m_hitCount + unhitCells.size());
    ReactionRecord record;
    record.difficulty = m_target.difficulty;
    record.level = qint8(m_target.level);
    record.target = qint8(m_target.target);
    record.blocks = qint8(m_target.cells.size());
    record.tryNumber = qint16(m_target.tryNumber);
    record.game = m_game;
    record.refreshMilliHz = MilliHz(m_onset.refreshHz);
    record.onset = m_onset.source;
    for (int i = 0; i < m_hitCount; ++i) {
        const Hit &hit = m_hits[size_t(i)];
        record.cell = qint8(hit.cell);
        // A mouse-down stamped a hair before the paint returned still counts
        // as the fastest possible reaction, not a negative one.
        record.reactionMs = int(
            std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(hit.at - m_onset.at).count()));
        record.utcSeconds = UtcSeconds(
            wallNow - std::chrono::duration_cast<std::chrono::system_clock::duration>(steadyNow - hit.at));
        records.append(record);
    }
    record.reactionMs = -1;
    record.utcSeconds = UtcSeconds(wallNow);
    for (const int cell : unhitCells) {
        record.cell = qint8(cell);
        records.append(record);
    }
    m_hitCount = 0;
    if (!records.isEmpty())
        m_sink(std::move(records));
}

void ReactionRecorder::targetWithdrawn()
{
    m_running = m_started = false;
    m_hitCount = 0;
}

} // namespace zuppix
