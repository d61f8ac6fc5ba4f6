// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/DataFiles.h"

#include "storage/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#endif

namespace zuppix::DataFiles {

const char *const LockFileName = OwnFiles::Lock;

namespace {

using namespace std::chrono_literals;

// The wait of the innermost LockWaitScope on this thread, if any.
thread_local const LockWait *t_lockWait = nullptr;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

FileResult WriteError(const QString &path, const QString &reason)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, FileCause::System, reason);
}

FileResult WriteError(const QString &path, FileCause cause)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, cause);
}

QString ErrnoText(int error)
{
    return SystemText(error);
}

QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// What stands at a path.
enum class Kind { Missing, Plain, Folder, Link, Other };

// One try at the folder's lock.
enum class LockTry { Held, Busy, Failed };

LockTry LockProblem(FileResult &result, FileProblem problem)
{
    result.problem = problem;
    return LockTry::Failed;
}

// The few system calls a replacement makes; each failure leaves errno set.
// Windows keeps no permission bits but read-only, has no folder to sync, and
// replaces a file by name only through MoveFileEx.
#ifdef Q_OS_WIN
std::wstring Wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString WindowsText(DWORD error)
{
    return QString::fromLocal8Bit(std::system_category().message(int(error)));
}

// errno for the last Windows error.
void SetErrnoFromWindows()
{
    switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        errno = EEXIST;
        break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        errno = ENOSPC;
        break;
    default:
        errno = EACCES;
        break;
    }
}

Kind KindOf(const QFileInfo &info)
{
    if (info.isFile())
        return Kind::Plain;
    if (info.isDir())
        return Kind::Folder;
    return info.exists() ? Kind::Other : Kind::Missing;
}

// What stands at path itself: a link is not followed.
bool NameKind(const QString &path, Kind &kind, unsigned &mode)
{
    const QFileInfo info(path);
    mode = 0;
    kind = info.isSymLink() ? Kind::Link : KindOf(info);
    return true;
}

int OpenNew(const QString &path, unsigned mode)
{
    return ::_wopen(Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    int(mode & (_S_IREAD | _S_IWRITE)));
}

void KeepMode(int, unsigned) {}

int SyncFile(int fd)
{
    return ::_commit(fd);
}

int LinkName(const QString &from, const QString &to)
{
    if (CreateHardLinkW(Wide(to).c_str(), Wide(from).c_str(), nullptr))
        return 0;
    SetErrnoFromWindows();
    return -1;
}

int RenameOver(const QString &from, const QString &to)
{
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    SetErrnoFromWindows();
    return -1;
}

void RemoveName(const QString &path)
{
    ::_wunlink(Wide(path).c_str());
}

bool Writable(const QString &path)
{
    return ::_waccess(Wide(path).c_str(), 2) == 0;
}

void SyncFolder(const QString &) {}

bool DiskFull(int error)
{
    return error == ENOSPC || error == EFBIG;
}
// The lock is the lock file held open with no sharing; the system deletes it
// when it is closed, also when the program is killed.
LockTry TryLock(const QString &path, qintptr &handle, FileResult &problem)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return LockProblem(problem, FileProblem::LockNotAFile);
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        handle = reinterpret_cast<qintptr>(file);
        return LockTry::Held;
    }
    const DWORD error = GetLastError();
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return LockTry::Busy;
    case ERROR_ACCESS_DENIED:
        // A lock file that its holder is letting go of is denied for a moment;
        // one that stays denied is told as it is.
        if (QFileInfo::exists(path)) {
            problem.problem = FileProblem::LockFailed;
            problem.detail = WindowsText(error);
            return LockTry::Busy;
        }
        return LockProblem(problem, FileProblem::LockReadOnly);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return LockProblem(problem, FileProblem::LockDiskFull);
    default:
        problem.detail = WindowsText(error);
        return LockProblem(problem, FileProblem::LockFailed);
    }
}

void Unlock(const QString &, qintptr handle)
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}
#else
Kind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Plain;
    if (S_ISDIR(mode))
        return Kind::Folder;
    return S_ISLNK(mode) ? Kind::Link : Kind::Other;
}

// What stands at path itself: a link is not followed.
bool NameKind(const QString &path, Kind &kind, unsigned &mode)
{
    struct stat info {};
    if (::lstat(Encoded(path).constData(), &info) != 0) {
        kind = Kind::Missing;
        return errno == ENOENT;
    }
    kind = KindOf(info.st_mode);
    mode = info.st_mode;
    return true;
}

int OpenNew(const QString &path, unsigned mode)
{
    return ::open(Encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
}

// The new file keeps the old one's permissions, but always stays readable
// and writable by its owner.
void KeepMode(int fd, unsigned mode)
{
    ::fchmod(fd, (mode & 07777) | S_IRUSR | S_IWUSR);
}

int SyncFile(int fd)
{
    return ::fsync(fd);
}

int LinkName(const QString &from, const QString &to)
{
    return ::link(Encoded(from).constData(), Encoded(to).constData());
}

int RenameOver(const QString &from, const QString &to)
{
    return ::rename(Encoded(from).constData(), Encoded(to).constData());
}

void RemoveName(const QString &path)
{
    ::unlink(Encoded(path).constData());
}

bool Writable(const QString &path)
{
    return ::access(Encoded(path).constData(), W_OK) == 0;
}

void SyncFolder(const QString &folder)
{
    const int fd = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool DiskFull(int error)
{
    return error == ENOSPC || error == EFBIG || error == EDQUOT;
}

// The lock is an flock on the lock file, which the system lets go of when the
// program ends, killed or not: no lock outlives its holder, and taking it
// needs no room on the disk once the file is there. The holder removes the
// file as it lets go, so whoever gets the lock checks that it holds the file
// still under the name.
LockTry TryLock(const QString &path, qintptr &handle, FileResult &problem)
{
    const QByteArray name = Encoded(path);
    struct stat named {};
    if (::lstat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
        return LockProblem(problem, FileProblem::LockNotAFile);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
        case EISDIR:
        case ELOOP:
            return LockProblem(problem, FileProblem::LockNotAFile);
        case EACCES:
        case EPERM:
        case EROFS:
            return LockProblem(problem, FileProblem::LockReadOnly);
        default:
            if (DiskFull(error))
                return LockProblem(problem, FileProblem::LockDiskFull);
            problem.detail = ErrnoText(error);
            return LockProblem(problem, FileProblem::LockFailed);
        }
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return LockTry::Busy;
        problem.detail = ErrnoText(error);
        return LockProblem(problem, FileProblem::LockFailed);
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || ::lstat(name.constData(), &named) != 0 || held.st_dev != named.st_dev
        || held.st_ino != named.st_ino) {
        ::close(fd);
        return LockTry::Busy;
    }
    handle = fd;
    return LockTry::Held;
}

void Unlock(const QString &path, qintptr handle)
{
    ::unlink(Encoded(path).constData());
    ::close(int(handle));
}
#endif

// Where the bytes of a replacement really go.
struct Target {
    QString path;    // the file to replace
    bool exists = false;
    unsigned mode = 0;
};

std::optional<Target> Resolve(const QString &path, FileResult &problem)
{
    Kind own = Kind::Missing;
    unsigned mode = 0;
    if (!NameKind(path, own, mode)) {
        problem = WriteError(path, ErrnoText(errno));
        return std::nullopt;
    }
    switch (own) {
    case Kind::Missing:
        return Target {path, false, 0};
    case Kind::Plain:
        return Target {path, true, mode};
    case Kind::Folder:
        problem = WriteError(path, FileCause::IsFolder);
        return std::nullopt;
    case Kind::Other:
        problem = WriteError(path, FileCause::NotAFile);
        return std::nullopt;
    case Kind::Link:
        break;
    }
    // A save replaces a name in the folder in one rename. Through a link that
    // would mean a temporary file and a kept copy beside whatever the link
    // leads to, outside the folder, or cutting the player's link: neither is
    // ours to do, so nothing is written.
    problem = FileResult::Failed(FileProblem::ThroughLink, path, Native(QFileInfo(path).symLinkTarget()));
    return std::nullopt;
}

QString RandomTemporaryName()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QLatin1String(OwnFiles::TemporaryPrefix);
    for (int i = 0; i < OwnFiles::TemporaryRandomLength; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]);
    return name + QLatin1String(OwnFiles::TemporarySuffix);
}

// Creates a new temporary file in folder; -1 with errno set on failure.
int CreateTemporary(const QString &folder, unsigned mode, QString &created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = QDir(folder).filePath(RandomTemporaryName());
        const int fd = OpenNew(created, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes data into a new temporary file beside target, synced to disk.
FileResult WriteTemporary(const QString &shownPath, const Target &target, const QByteArray &data, QString &temporary)
{
    const QString folder = QFileInfo(target.path).absolutePath();
    const int fd = CreateTemporary(folder, 0666, temporary);
    if (fd < 0)
        return WriteError(shownPath, ErrnoText(errno));
    FileResult result;
    if (target.exists)
        KeepMode(fd, target.mode);
    if (const int error = WriteAll(fd, data); error != 0)
        result = DiskFull(error) ? WriteError(shownPath, FileCause::PartlyWritten) : WriteError(shownPath, ErrnoText(error));
    if (result.ok && SyncFile(fd) != 0)
        result = WriteError(shownPath, ErrnoText(errno));
    if (::close(fd) != 0 && result.ok)
        result = WriteError(shownPath, ErrnoText(errno));
    if (!result.ok)
        RemoveName(temporary);
    return result;
}

// A second name for the file, without copying when the file system allows.
bool LinkOrCopy(const QString &from, const QString &to, int &error)
{
    if (LinkName(from, to) == 0)
        return true;
    error = errno;
    if (error == EEXIST)
        return false;
    if (QFile::copy(from, to))
        return true;
    if (QFileInfo::exists(to))
        error = EEXIST;
    return false;
}

struct Step {
    Replacement file;
    Target target;
    QString temporary;
    QString keptAside;  // set once the old file has its second name
    QString backup;     // the old file's own bytes, while a later step may still fail
    bool renamed = false;
};

void Undo(QList<Step> &steps)
{
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        Step &step = steps[i];
        if (step.renamed) {
            if (!step.backup.isEmpty())
                RenameOver(step.backup, step.target.path);
            else if (!step.target.exists)
                RemoveName(step.target.path);
        } else if (!step.temporary.isEmpty()) {
            RemoveName(step.temporary);
        }
        if (!step.backup.isEmpty())
            RemoveName(step.backup);
        if (!step.keptAside.isEmpty())
            RemoveName(step.keptAside);
    }
}

} // namespace

LockWaitScope::LockWaitScope(LockWait wait)
    : m_wait(std::move(wait))
    , m_outer(std::exchange(t_lockWait, &m_wait))
{
}

LockWaitScope::~LockWaitScope()
{
    t_lockWait = m_outer;
}

FolderLock::FolderLock(const QString &folder, const QString &file)
    : FolderLock(folder, file, t_lockWait ? *t_lockWait : LockWait {})
{
}

FolderLock::FolderLock(const QString &folder, const QString &file, const LockWait &wait)
    : m_path(QDir(folder).filePath(QString::fromLatin1(LockFileName)))
{
    const auto now = [&wait] { return wait.clock ? wait.clock() : std::chrono::steady_clock::now(); };
    const auto until = now() + wait.patience;
    while (true) {
        FileResult tried = FileResult::Failed(FileProblem::LockHeld, file);
        switch (TryLock(m_path, m_handle, tried)) {
        case LockTry::Held:
            return;
        case LockTry::Failed:
            m_result = tried;
            return;
        case LockTry::Busy:
            break;
        }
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
    if (held())
        Unlock(m_path, m_handle);
}

QString KeptAsidePath(const QString &path, KeptFile::Why why)
{
    const QString first = path + u'.' + OwnFiles::KeptAsideWord(why);
    QString candidate = first;
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = first + u'-' + QString::number(n);
    return candidate;
}

QStringList Leftovers(const QString &folder)
{
    const QDir dir(folder);
    const QLatin1String oldLockHelper(OwnFiles::OldLockHelper);
    QStringList found;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!OwnFiles::IsTemporaryName(name) && name != oldLockHelper)
            continue;
        const QString path = dir.filePath(name);
        Kind kind = Kind::Missing;
        unsigned mode = 0;
        if (NameKind(path, kind, mode) && kind == Kind::Plain)
            found.append(path);
    }
    return found;
}

FileResult RemoveLeftovers(const QString &folder)
{
    FileResult result;
    for (const QString &path : Leftovers(folder)) {
        QFile leftover(path);
        if (!leftover.remove() && result.ok)
            result = FileResult::Failed(FileProblem::LeftoversStay, path, leftover.errorString());
    }
    return result;
}

FileResult Replace(const QList<Replacement> &files)
{
    QList<Step> steps;
    for (const Replacement &file : files) {
        FileResult problem;
        const std::optional<Target> target = Resolve(file.path, problem);
        if (!target)
            return problem;
        // A read-only file stays as it is, as the player meant it.
        if (target->exists && !Writable(target->path))
            return WriteError(file.path, ErrnoText(errno));
        steps.append({file, *target, {}, {}, {}, false});
    }

    for (Step &step : steps) {
        if (const FileResult written = WriteTemporary(step.file.path, step.target, step.file.data, step.temporary);
            !written.ok) {
            step.temporary.clear();
            Undo(steps);
            return written;
        }
    }

    for (Step &step : steps) {
        if (!step.file.keepAside || !step.target.exists)
            continue;
        int error = 0;
        QString aside;
        bool kept = false;
        for (int attempt = 0; attempt < 100 && !kept; ++attempt) {
            aside = KeptAsidePath(step.file.path, *step.file.keepAside);
            kept = LinkOrCopy(step.target.path, aside, error);
            if (!kept && error != EEXIST)
                break;
        }
        if (!kept) {
            Undo(steps);
            FileResult refused = FileResult::Failed(FileProblem::CannotKeepAside, step.file.path, ErrnoText(error));
            refused.keptAs = aside;
            return refused;
        }
        step.keptAside = aside;
    }

    // With more than one file, each old file keeps a second name until all
    // are in place, so a failure halfway can put the first ones back. Without
    // that second name nothing is replaced.
    if (steps.size() > 1) {
        for (Step &step : steps) {
            if (!step.target.exists)
                continue;
            const QString folder = QFileInfo(step.target.path).absolutePath();
            int error = EEXIST;
            for (int attempt = 0; attempt < 100 && step.backup.isEmpty() && error == EEXIST; ++attempt) {
                const QString backup = QDir(folder).filePath(RandomTemporaryName());
                if (LinkOrCopy(step.target.path, backup, error))
                    step.backup = backup;
            }
            if (step.backup.isEmpty()) {
                Undo(steps);
                return WriteError(step.file.path, ErrnoText(error));
            }
        }
    }

    for (Step &step : steps) {
        if (RenameOver(step.temporary, step.target.path) != 0) {
            const int error = errno;
            Undo(steps);
            return WriteError(step.file.path, ErrnoText(error));
        }
        step.renamed = true;
    }
    FileResult done;
    for (Step &step : steps) {
        if (!step.backup.isEmpty())
            RemoveName(step.backup);
        SyncFolder(QFileInfo(step.target.path).absolutePath());
        if (!step.keptAside.isEmpty())
            done.kept.append({step.file.path, step.keptAside, *step.file.keepAside});
    }
    return done;
}

FileResult MoveAside(const QString &path, KeptFile::Why why)
{
    int error = EEXIST;
    QString aside;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        aside = KeptAsidePath(path, why);
        // A second name, then the first one gone: never over another file.
        // Where the file system has no second names, a rename to the free name.
        if (LinkName(path, aside) == 0) {
            RemoveName(path);
            error = 0;
        } else if (errno == EEXIST) {
            error = EEXIST;
        } else {
            error = RenameOver(path, aside) == 0 ? 0 : errno;
        }
    }
    if (error != 0) {
        FileResult refused = FileResult::Failed(FileProblem::CannotKeepAside, path, ErrnoText(error));
        refused.keptAs = aside;
        return refused;
    }
    SyncFolder(QFileInfo(path).absolutePath());
    FileResult done;
    done.kept.append({path, aside, why});
    return done;
}

Temporary::Temporary(const QString &target)
    : m_target(target)
{
    Kind kind = Kind::Missing;
    unsigned mode = 0;
    NameKind(target, kind, mode);
    m_handle = CreateTemporary(QFileInfo(target).absolutePath(), 0666, m_path);
    if (m_handle < 0) {
        m_error = errno;
        m_path.clear();
        return;
    }
    if (kind == Kind::Plain)
        KeepMode(m_handle, mode);
}

Temporary::~Temporary()
{
    if (m_handle >= 0)
        ::close(m_handle);
    if (!m_path.isEmpty())
        RemoveName(m_path);
}

int Temporary::PutInPlace()
{
    if (m_handle < 0)
        return m_error;
    int error = SyncFile(m_handle) == 0 ? 0 : errno;
    if (::close(m_handle) != 0 && error == 0)
        error = errno;
    m_handle = -1;
    if (error == 0 && RenameOver(m_path, m_target) != 0)
        error = errno;
    if (error != 0)
        return error;
    m_path.clear();
    SyncFolder(QFileInfo(m_target).absolutePath());
    return 0;
}

int WriteAll(int handle, QByteArrayView data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const auto n = ::write(handle, data.data() + written, unsigned(std::min<qsizetype>(data.size() - written, 1 << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing has no room left.
        if (n == 0)
            return ENOSPC;
        written += n;
    }
    return 0;
}

int Sync(int handle)
{
    return SyncFile(handle) == 0 ? 0 : errno;
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace zuppix::DataFiles
