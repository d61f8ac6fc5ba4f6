// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryWriter.h"

#include <QMutexLocker>

namespace zuppix {

HistoryWriter::HistoryWriter(const QString &folder, Report report)
    : m_history(folder)
    , m_report(std::move(report))
{
    // One thread keeps the batches in order.
    m_thread.setMaxThreadCount(1);
    // A negative expiry keeps the one thread alive between batches rather than letting it end and
    // start again.
    m_thread.setExpiryTimeout(-1);
}

HistoryWriter::~HistoryWriter()
{
    // Each queued task holds this writer's members, so the destructor waits for every pending
    // batch before they go.
    Flush();
}

void HistoryWriter::Append(QList<ReactionRecord> records)
{
    m_thread.start([this, records = std::move(records)] {
        const FileResult result = m_history.Append(records);
        bool first = false;
        {
            const QMutexLocker locker(&m_mutex);
            // Only the first failure of the run is kept; later failures leave m_problem as it was
            // and are reported only if they kept a file aside.
            first = !result.ok && m_problem.ok;
            if (first)
                m_problem = result;
        }
        if (m_report && (first || !result.kept.isEmpty()))
            m_report(result);
    });
}

void HistoryWriter::Flush()
{
    m_thread.waitForDone();
}

FileResult HistoryWriter::problem() const
{
    const QMutexLocker locker(&m_mutex);
    return m_problem;
}

} // namespace zuppix
