#include "storage/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace zuppix::DataFiles {

const char *const LockFileName = "Zuppix.lock";

namespace {

using namespace std::chrono_literals;

// A change takes milliseconds; this long means the holder is stuck.
constexpr auto LockWait = 10s;
// A lock file without its owner's details (the owner was killed before it
// wrote them) counts as abandoned after this long. A lock whose owner still
// runs is never taken over: the owner holds the file's system lock too.
constexpr int StaleAfterMs = 3000;

const QString TemporaryPrefix = QStringLiteral(".zuppix-");
const QString TemporarySuffix = QStringLiteral(".tmp");
constexpr int TemporaryRandomLength = 6;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

FileResult WriteError(const QString &path, const QString &reason)
{
    return {false, QStringLiteral("Cannot write file %1:\n%2.").arg(Native(path), reason)};
}

QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// What stands at a path.
enum class Kind { Missing, Plain, Folder, Link, Other };

// The few system calls a replacement makes; each failure leaves errno set.
// Windows keeps no permission bits but read-only, has no folder to sync, and
// replaces a file by name only through MoveFileEx.
#ifdef Q_OS_WIN
std::wstring Wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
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
        problem = WriteError(path, QStringLiteral("it is a folder, not a file"));
        return std::nullopt;
    case Kind::Other:
        problem = WriteError(path, QStringLiteral("it is not a plain file"));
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
    QString name = TemporaryPrefix;
    for (int i = 0; i < TemporaryRandomLength; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]);
    return name + TemporarySuffix;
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
    qsizetype written = 0;
    while (written < data.size()) {
        const auto n = ::write(fd, data.constData() + written, unsigned(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const bool full = n == 0 || DiskFull(errno);
            result = WriteError(shownPath, full ? QStringLiteral("not all of it could be written (is the disk full?)")
                                                : ErrnoText(errno));
            break;
        }
        written += n;
    }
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

FolderLock::FolderLock(const QString &folder, const QString &file)
    : m_lock(std::make_unique<QLockFile>(QDir(folder).filePath(QString::fromLatin1(LockFileName))))
{
    m_lock->setStaleLockTime(StaleAfterMs);
    if (m_lock->tryLock(LockWait))
        return;
    QString reason;
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        reason = QStringLiteral("another copy of Zuppix has been changing its files for too long");
        break;
    case QLockFile::PermissionError:
        reason = QStringLiteral("the folder %1 cannot be written to").arg(Native(folder));
        break;
    default:
        reason = QStringLiteral("the lock file %1 could not be made (is the disk full?)").arg(Native(m_lock->fileName()));
        break;
    }
    m_result = WriteError(file, reason);
}

FolderLock::~FolderLock() = default;

QString KeptAsidePath(const QString &path, KeptFile::Why why)
{
    QString reason;
    switch (why) {
    case KeptFile::Why::Damaged:
        reason = QStringLiteral("damaged");
        break;
    case KeptFile::Why::Unreadable:
        reason = QStringLiteral("unreadable");
        break;
    case KeptFile::Why::Unlisted:
        reason = QStringLiteral("unlisted");
        break;
    }
    const QString first = path + u'.' + reason;
    QString candidate = first;
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = first + u'-' + QString::number(n);
    return candidate;
}

bool IsTemporaryName(const QString &fileName)
{
    // Checked by hand, as is the listing below: a pattern would bring up a
    // regular expression engine at every start for a folder that is nearly
    // always clean.
    if (fileName.size() != TemporaryPrefix.size() + TemporaryRandomLength + TemporarySuffix.size()
        || !fileName.startsWith(TemporaryPrefix) || !fileName.endsWith(TemporarySuffix))
        return false;
    const QStringView random = QStringView(fileName).mid(TemporaryPrefix.size(), TemporaryRandomLength);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

void RemoveLeftovers(const QString &folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!IsTemporaryName(name))
            continue;
        const QString path = dir.filePath(name);
        Kind kind = Kind::Missing;
        unsigned mode = 0;
        if (NameKind(path, kind, mode) && kind == Kind::Plain)
            RemoveName(path);
    }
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
            return {false, QStringLiteral("Cannot keep %1 aside as %2 before replacing it:\n%3.")
                               .arg(Native(step.file.path), Native(aside), ErrnoText(error))};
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

} // namespace zuppix::DataFiles
