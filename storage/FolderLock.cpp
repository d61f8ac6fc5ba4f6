// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/FolderLock.h"

#include "storage/OwnFiles.h"
#include "storage/files/SystemFiles.h"

#include <QDir>

#include <thread>
#include <utility>

namespace zuppix::DataFiles {

const char *const LockFileName = OwnFiles::Lock;

namespace {

// The wait of the innermost LockWaitScope on this thread, if any.
thread_local const LockWait *t_lockWait = nullptr;

} // namespace

// The scope's own copy of the wait becomes the innermost one on this thread, and the wait it hides
// is remembered so that nested scopes chain through the stack.
LockWaitScope::LockWaitScope(LockWait wait)
    : m_wait(std::move(wait))
    , m_outer(std::exchange(t_lockWait, &m_wait))
{
}

LockWaitScope::~LockWaitScope()
{
    // Restores the hidden wait, so scopes must end in the reverse order they began, as stack
    // lifetimes give.
    t_lockWait = m_outer;
}

FolderLock::FolderLock(const QString &folder, const QString &file)
    : FolderLock(folder, file, t_lockWait ? *t_lockWait : LockWait {})
{
}

FolderLock::FolderLock(const QString &folder, const QString &file, const LockWait &wait)
    : m_path(QDir(folder).filePath(QString::fromLatin1(LockFileName)))
{
    using SystemFiles::LockTry;
    const auto now = [&wait] { return wait.clock ? wait.clock() : std::chrono::steady_clock::now(); };
    const auto until = now() + wait.patience;
    while (true) {
        // Preset to LockHeld naming `file`: a Busy try leaves it as it is, so a wait that runs out
        // reports exactly that.
        FileResult tried = FileResult::Failed(FileProblem::LockHeld, file);
        switch (SystemFiles::TryLock(m_path, m_handle, tried)) {
        case LockTry::Held:
            return;
        case LockTry::Failed:
            m_result = tried;
            return;
        case LockTry::Busy:
            break;
        }
        // Checked after each try, so even None()'s zero patience tries once.
        if (now() >= until) {
            m_result = tried;
            return;
        }
        if (wait.sleep)
            wait.sleep(wait.retry);
        else
            std::this_thread::sleep_for(wait.retry);
    }
}

FolderLock::~FolderLock()
{
    // Held left m_result as constructed, which held() reads as ok; only then is there a lock to
    // let go.
    if (held())
        SystemFiles::Unlock(m_path, m_handle);
}

} // namespace zuppix::DataFiles
