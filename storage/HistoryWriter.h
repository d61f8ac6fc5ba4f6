// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/ReactionHistory.h"

#include <QMutex>
#include <QThreadPool>

#include <functional>

namespace zuppix {

// Appends to the reaction history on a thread of its own, one batch after
// another in the order given, so that a slow disk or another copy holding the
// lock never holds up play. Pending batches are written before it goes.
class HistoryWriter
{
public:
    // Called on the writer's thread with the first write of this run that
    // failed, and with every write that kept a file aside.
    using Report = std::function<void(const FileResult &result)>;

    explicit HistoryWriter(const QString &folder, Report report = {});
    ~HistoryWriter();
    HistoryWriter(const HistoryWriter &) = delete;
    HistoryWriter &operator=(const HistoryWriter &) = delete;

    void Append(QList<ReactionRecord> records);
    // Returns once every batch given so far is written.
    void Flush();
    // The first write that failed in this run (ok when none has).
    FileResult problem() const;
    const ReactionHistory &history() const { return m_history; }

private:
    ReactionHistory m_history;
    Report m_report;
    QThreadPool m_thread;
    mutable QMutex m_mutex;
    FileResult m_problem;
};

} // namespace zuppix
