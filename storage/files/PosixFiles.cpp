// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The file layer on POSIX systems.
#include "storage/files/SystemFiles.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuppix::SystemFiles {

namespace {

// QFile::encodeName turns the path into the local 8-bit bytes that the POSIX calls below take, so
// every call here goes through it.
QByteArray Encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// The mode comes from lstat, so S_ISLNK can hold here; pipes, sockets and devices all come out as
// Other.
Kind KindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::Plain;
    if (S_ISDIR(mode))
        return Kind::Folder;
    return S_ISLNK(mode) ? Kind::Link : Kind::Other;
}

// Sets the problem and returns Failed, so that each failing branch of TryLock fits in one return.
LockTry LockProblem(FileResult &result, FileProblem problem)
{
    result.problem = problem;
    return LockTry::Failed;
}

} // namespace

bool NameKind(const QString &path, Kind &kind, unsigned &mode)
{
    struct stat info {};
    // lstat describes a link itself, not what it names. Only ENOENT counts as a clear answer of
    // Missing; any other failure, such as EACCES, returns false and leaves mode unchanged.
    if (::lstat(Encoded(path).constData(), &info) != 0) {
        kind = Kind::Missing;
        return errno == ENOENT;
    }
    kind = KindOf(info.st_mode);
    // The whole st_mode, file type bits included, which KeepMode masks away.
    mode = info.st_mode;
    return true;
}

int OpenNew(const QString &path, unsigned mode)
{
    // With O_CREAT | O_EXCL the call fails with EEXIST whenever the name is taken, even by a
    // dangling link. The mode is cut by the process umask, which KeepMode can put right
    // afterwards.
    return ::open(Encoded(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
}

int OpenForUpdate(const QString &path, bool create)
{
    // O_NOFOLLOW makes the open fail with ELOOP when the last part of the path is a link. A
    // created file gets 0666 less the umask.
    return ::open(Encoded(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT | O_EXCL : 0), 0666);
}

int Close(int handle)
{
    return ::close(handle);
}

// 07777 drops the type bits that st_mode carries and keeps the rest; for example, a 0444 target
// gives the new file 0644. Its result is not checked.
void KeepMode(int handle, unsigned mode)
{
    ::fchmod(handle, (mode & 07777) | S_IRUSR | S_IWUSR);
}

qint64 SizeOf(int handle)
{
    struct stat info {};
    return ::fstat(handle, &info) == 0 ? qint64(info.st_size) : -1;
}

qint64 ReadAt(int handle, qint64 at, char *into, qsizetype size)
{
    // pread leaves the file position alone, so reads do not move where the next WriteSome writes.
    return ::pread(handle, into, size_t(size), off_t(at));
}

bool SeekTo(int handle, qint64 at)
{
    return ::lseek(handle, off_t(at), SEEK_SET) >= 0;
}

int CutTo(int handle, qint64 size)
{
    return ::ftruncate(handle, off_t(size));
}

qint64 WriteSome(int handle, const char *data, qsizetype size)
{
    return ::write(handle, data, size_t(size));
}

int Sync(int handle)
{
    // Unlike its neighbours, returns the errno itself rather than -1.
    return ::fsync(handle) == 0 ? 0 : errno;
}

int LinkName(const QString &from, const QString &to)
{
    return ::link(Encoded(from).constData(), Encoded(to).constData());
}

int RenameOver(const QString &from, const QString &to)
{
    // Replaces `to` in one step if it exists; both names must be on the same file system.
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
    // A folder is opened read-only only to fsync it; if it cannot be opened, nothing is synced and
    // nothing is reported.
    const int fd = ::open(Encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool DiskFull(int error)
{
    // EDQUOT covers a full quota as well as a full disk.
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
    // A name that is present but not a plain file is refused before open can create or follow
    // anything; a missing name goes on to be created.
    if (::lstat(name.constData(), &named) == 0 && !S_ISREG(named.st_mode))
        return LockProblem(problem, FileProblem::LockNotAFile);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
    if (fd < 0) {
        const int error = errno;
        switch (error) {
        case EISDIR:
        case ELOOP:
            // ELOOP is what O_NOFOLLOW gives when a link was put at the name after the lstat.
            return LockProblem(problem, FileProblem::LockNotAFile);
        case EACCES:
        case EPERM:
        case EROFS:
            return LockProblem(problem, FileProblem::LockReadOnly);
        default:
            if (DiskFull(error))
                return LockProblem(problem, FileProblem::LockDiskFull);
            problem.detail = SystemText(error);
            return LockProblem(problem, FileProblem::LockFailed);
        }
    }
    // LOCK_NB returns at once when another process holds the lock, and that case comes back as
    // Busy rather than as a failure.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR)
            return LockTry::Busy;
        problem.detail = SystemText(error);
        return LockProblem(problem, FileProblem::LockFailed);
    }
    struct stat held {};
    // Unlock removes the name before it closes, so a process that opened the old file can get its
    // flock after the name is gone. Comparing device and inode with the name as it stands now
    // tells that case apart, and Busy lets the caller try again.
    if (::fstat(fd, &held) != 0 || ::lstat(name.constData(), &named) != 0 || held.st_dev != named.st_dev
        || held.st_ino != named.st_ino) {
        ::close(fd);
        return LockTry::Busy;
    }
    // The lock lasts only as long as this descriptor stays open.
    handle = fd;
    return LockTry::Held;
}

// The name goes first, while the lock is still held, so a late opener either creates a fresh file
// or fails the inode check in TryLock.
void Unlock(const QString &path, qintptr handle)
{
    ::unlink(Encoded(path).constData());
    ::close(int(handle));
}

} // namespace zuppix::SystemFiles
