// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryWriter.h"

#include <QMutexLocker>

namespace zuppix {

HistoryWriter::HistoryWriter(const QString &folder)
    : m_history(folder)
{
    // One thread keeps the batches in order.
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

HistoryWriter::~HistoryWriter()
{
    Flush();
}

void HistoryWriter::Append(QList<ReactionRecord> records)
{
    m_thread.start([this, records = std::move(records)] {
        const FileResult result = m_history.Append(records);
        const QMutexLocker locker(&m_mutex);
        if (!result.ok && m_problem.ok)
            m_problem = result;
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
