// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>

#include <chrono>
#include <functional>

namespace zuppix {

// The data folder's files are changed under one lock shared by every copy of
// the program.
namespace DataFiles {

// The lock file beside the data files.
extern const char *const LockFileName;

// How a copy waits while another holds the data folder's lock: it tries
// again every `retry` until `patience` has passed since the first try. The
// clock and the sleep are the system's unless given, so that tests decide
// when time passes and never wait out real time.
struct LockWait {
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Sleep = std::function<void(std::chrono::milliseconds)>;

    // Another copy holds the lock only for the few milliseconds of a change;
    // this long means the holder is stuck.
    std::chrono::milliseconds patience {10000};
    std::chrono::milliseconds retry {10};
    Clock clock; // empty: the steady clock
    Sleep sleep; // empty: this thread sleeps

    // One try, no waiting: a lock another copy holds is LockHeld at once.
    static LockWait None()
    {
        LockWait wait;
        wait.patience = std::chrono::milliseconds(0);
        return wait;
    }
};

// The wait every FolderLock taken on this thread uses while the scope lives,
// instead of the default LockWait; scopes nest. A flow that must not block
// (the window's) waits for no one and tries again on a timer of its own.
class LockWaitScope
{
public:
    explicit LockWaitScope(LockWait wait);
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope &) = delete;
    LockWaitScope &operator=(const LockWaitScope &) = delete;

private:
    LockWait m_wait;
    const LockWait *m_outer;
};

// Holds the data folder's lock while it lives. The system lets go of the
// lock of a copy that ends, killed or not, so no lock outlives its holder,
// and taking it needs no room on the disk. While another copy holds it, the
// wait of this thread's LockWaitScope (else the default) is waited out.
class FolderLock
{
public:
    // `file` is the file about to change, named when the lock cannot be had.
    FolderLock(const QString &folder, const QString &file);
    FolderLock(const QString &folder, const QString &file, const LockWait &wait);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return m_result.ok; }
    // Why the lock is not held: the file that was to change, and the cause;
    // LockHeld when another copy held it for all of the wait.
    const FileResult &result() const { return m_result; }

private:
    QString m_path;
    qintptr m_handle = -1;
    FileResult m_result;
};

// Whether a result says only that another copy held the lock: the change was
// not begun, and can be tried again as it was.
inline bool LockBusy(const FileResult &result)
{
    return !result.ok && result.problem == FileProblem::LockHeld;
}

} // namespace DataFiles

} // namespace zuppix
