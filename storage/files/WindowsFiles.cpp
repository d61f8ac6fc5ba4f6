// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// The file layer on Windows.
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace zuppix::SystemFiles {

namespace {

std::wstring Wide(const QString &path)
{
    // The W functions take UTF-16 paths with backslashes.
    return QDir::toNativeSeparators(path).toStdWString();
}

QString WindowsText(DWORD error)
{
    return QString::fromLocal8Bit(std::system_category().message(int(error)));
}

// errno for the last Windows error.
void SetErrnoFromWindows()
{
    // Only these codes get an errno of their own. Any other code, a sharing violation for
    // instance, reads as EACCES, so DiskFull and EEXIST checks still work.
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

// QFileInfo follows links, so NameKind checks for a link before calling this.
Kind KindOf(const QFileInfo &info)
{
    if (info.isFile())
        return Kind::Plain;
    if (info.isDir())
        return Kind::Folder;
    return info.exists() ? Kind::Other : Kind::Missing;
}

LockTry LockProblem(FileResult &result, FileProblem problem)
{
    result.problem = problem;
    return LockTry::Failed;
}

} // namespace

bool NameKind(const QString &path, Kind &kind, unsigned &mode)
{
    const QFileInfo info(path);
    // No permission bits are kept, and no failure is reported: a path that QFileInfo cannot see
    // comes out as Missing.
    mode = 0;
    kind = info.isSymLink() ? Kind::Link : KindOf(info);
    return true;
}

int OpenNew(const QString &path, unsigned mode)
{
    // Only the read and write bits are passed on. _O_BINARY stops CRLF translation, and
    // _O_NOINHERIT keeps the handle out of child processes.
    return ::_wopen(Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                    int(mode & (_S_IREAD | _S_IWRITE)));
}

int OpenForUpdate(const QString &path, bool create)
{
    // Nothing here refuses a link.
    return ::_wopen(Wide(path).c_str(), _O_RDWR | _O_BINARY | _O_NOINHERIT | (create ? _O_CREAT | _O_EXCL : 0),
                    _S_IREAD | _S_IWRITE);
}

int Close(int handle)
{
    return ::_close(handle);
}

// There are no permission bits to carry over.
void KeepMode(int, unsigned)
{
}

qint64 SizeOf(int handle)
{
    struct _stat64 info {};
    return ::_fstat64(handle, &info) == 0 ? qint64(info.st_size) : -1;
}

// Seeks and then reads, so unlike pread this moves the file position; a write afterwards needs
// SeekTo first.
qint64 ReadAt(int handle, qint64 at, char *into, qsizetype size)
{
    if (::_lseeki64(handle, at, SEEK_SET) < 0)
        return -1;
    return ::_read(handle, into, unsigned(size));
}

bool SeekTo(int handle, qint64 at)
{
    return ::_lseeki64(handle, at, SEEK_SET) >= 0;
}

int CutTo(int handle, qint64 size)
{
    return ::_chsize_s(handle, size);
}

qint64 WriteSome(int handle, const char *data, qsizetype size)
{
    return ::_write(handle, data, unsigned(size));
}

int Sync(int handle)
{
    return ::_commit(handle) == 0 ? 0 : errno;
}

int LinkName(const QString &from, const QString &to)
{
    // CreateHardLinkW takes the new name first and the existing file second.
    if (CreateHardLinkW(Wide(to).c_str(), Wide(from).c_str(), nullptr))
        return 0;
    SetErrnoFromWindows();
    return -1;
}

int RenameOver(const QString &from, const QString &to)
{
    // MOVEFILE_WRITE_THROUGH returns only once the move is on the disk, which is why SyncFolder
    // has nothing to do.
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
    // Mode 2 asks about write permission alone.
    return ::_waccess(Wide(path).c_str(), 2) == 0;
}

void SyncFolder(const QString &)
{
}

bool DiskFull(int error)
{
    // There is no EDQUOT here; a full disk reaches this as ENOSPC through SetErrnoFromWindows.
    return error == ENOSPC || error == EFBIG;
}

// The lock is the lock file held open with no sharing; the system deletes it
// when it is closed, also when the program is killed.
LockTry TryLock(const QString &path, qintptr &handle, FileResult &problem)
{
    const QFileInfo info(path);
    // A link, or anything other than a plain file, is refused before CreateFileW can open it or
    // create through it.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return LockProblem(problem, FileProblem::LockNotAFile);
    // A share mode of 0 means that while this handle is open, any other open of the file fails
    // with a sharing violation, which is read as Busy. DELETE access is what
    // FILE_FLAG_DELETE_ON_CLOSE needs.
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        // The HANDLE is kept in a qintptr, and Unlock casts it back.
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
            // The problem is filled in even though Busy is returned, so a caller that keeps
            // getting Busy has the reason to show.
            problem.problem = FileProblem::LockFailed;
            problem.detail = WindowsText(error);
            return LockTry::Busy;
        }
        // Denied with no file there: the folder itself cannot be written to.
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
    // Closing the handle releases the lock and, through the delete-on-close flag, removes the
    // file, so the path is not needed.
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}

} // namespace zuppix::SystemFiles
