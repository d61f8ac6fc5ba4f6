// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

namespace zuppix {

// How the data folder's files are changed safely: under one lock shared by
// every copy of the program, by replacing whole files in one step, never
// through a link that leads nowhere or to something that is not a plain file.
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
    Clock clock;  // empty: the steady clock
    Sleep sleep;  // empty: this thread sleeps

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

// A file to replace. An old file that could not be read, or is not ours to
// lose, is kept beside itself under `<name>.<why>` before it is replaced, so
// nothing in it is lost.
struct Replacement {
    QString path;
    QByteArray data;
    std::optional<KeptFile::Why> keepAside;  // none when the old file is sound
};

// Replaces every file or none: a failure leaves each file byte for byte as
// it was. A missing file or a plain file is replaced; a link of any kind, or
// anything else in the file's place (a folder, a pipe, a device), is refused.
// On success the result lists the old files kept aside.
FileResult Replace(const QList<Replacement> &files);

// Keeps a file aside by moving it to the first free `<path>.<why>`: nothing
// is copied, and its name is free for a new file. The caller holds the
// folder's lock. On success the result lists the file kept aside; a file
// that could not be moved is CannotKeepAside.
FileResult MoveAside(const QString &path, KeptFile::Why why);

// A file written beside the file it is to replace, then put in its place in
// one rename, so that the file is either as it was or whole and new. It is
// made with the replaced file's permissions, and goes unless put in place.
class Temporary
{
public:
    explicit Temporary(const QString &target);
    ~Temporary();
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // The open file, or -1 when it could not be made (error() says why).
    int handle() const { return m_handle; }
    int error() const { return m_error; }
    // Writes it to the disk and renames it over the target: 0, or the errno
    // of the step that failed (the target then stays as it was).
    int PutInPlace();

private:
    QString m_target;
    QString m_path;
    int m_handle = -1;
    int m_error = 0;
};

// Writes all of data to an open file: 0, or the errno of the write that
// failed (ENOSPC when the disk took none of it).
int WriteAll(int handle, QByteArrayView data);
// Writes what the file holds to the disk: 0 or errno.
int Sync(int handle);
// The system's own words for an errno.
QString SystemText(int error);

// Where a file would be kept aside now: the first free `<path>.<why>`,
// `<path>.<why>-2`, ...
QString KeptAsidePath(const QString &path, KeptFile::Why why);

// The temporary files an interrupted replacement left in folder, and the
// helper file an older version's lock could leave.
QStringList Leftovers(const QString &folder);

// Removes the leftovers, and nothing else. The caller holds the folder's
// lock, so no other copy is writing one at the time. !ok (LeftoversStay)
// when one could not be removed.
FileResult RemoveLeftovers(const QString &folder);

} // namespace DataFiles

} // namespace zuppix
