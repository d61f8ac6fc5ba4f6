// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryExport.h"

#include "storage/OwnFiles.h"
#include "storage/TemporaryFile.h"
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace zuppix {

using SystemFiles::WriteError;

namespace {

constexpr qsizetype OutputChunk = 256 * 1024;

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity FileNameCase = Qt::CaseSensitive;
#endif

// Which file a name leads to, whatever the path: two paths lead to the same
// file when these are the same.
struct Identity {
    quint64 volume = 0;
    quint64 file = 0;
    bool known = false;
    bool operator==(const Identity &other) const
    {
        return known && other.known && volume == other.volume && file == other.file;
    }
};

// What stands at the export's target once links are followed.
struct Target {
    enum class Kind { New, Plain, Device };
    Kind kind = Kind::New;
    QString path;    // where the bytes go
    Identity file;   // of what is there (not for a new file)
    Identity folder; // of the folder a new file goes in
    int handle = -1; // a device or pipe opened while it was looked at (Windows)
};

// The names the game's own files have in its data folder: the tables, the
// history and every saved game end in .dat, what was kept aside of one adds
// why, and the lock and the temporary files of a change have names of their own.
bool IsDataFileName(QString name)
{
#ifdef Q_OS_WIN
    // Windows drops trailing dots and spaces: "Reactions.dat. " is Reactions.dat.
    while (name.endsWith(u'.') || name.endsWith(u' '))
        name.chop(1);
#endif
    if (OwnFiles::IsOwnName(name))
        return true;
    const QLatin1String dat(".dat");
    if (name.endsWith(dat, FileNameCase))
        return true;
    const qsizetype kept = name.lastIndexOf(QLatin1String(".dat."), -1, FileNameCase);
    if (kept < 0)
        return false;
    QStringView why = QStringView(name).sliced(kept + 5);
    if (const qsizetype dash = why.indexOf(u'-'); dash >= 0)
        why = why.first(dash);
    for (const char *reason : {"damaged", "unreadable", "unlisted"}) {
        if (why.compare(QLatin1String(reason), FileNameCase) == 0)
            return true;
    }
    return false;
}

#ifdef Q_OS_WIN
std::wstring Wide(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

Identity IdentityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (!GetFileInformationByHandle(handle, &info))
        return {};
    return {info.dwVolumeSerialNumber, quint64(info.nFileIndexHigh) << 32 | info.nFileIndexLow, true};
}

Identity IdentityOf(const QString &path)
{
    const HANDLE handle = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    const Identity identity = IdentityOf(handle);
    CloseHandle(handle);
    return identity;
}

Identity IdentityOfOpen(int handle)
{
    const auto native = reinterpret_cast<HANDLE>(::_get_osfhandle(handle));
    if (native == INVALID_HANDLE_VALUE || GetFileType(native) != FILE_TYPE_DISK)
        return {};
    return IdentityOf(native);
}

// errno for a Windows error, as far as the messages need it.
int ErrnoFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    default:
        return EACCES;
    }
}

int LastError()
{
    return ErrnoFor(GetLastError());
}

// Opened for writing as it is: a file on the disk is told apart from a
// device (CON, NUL) or a pipe by what the system says it is. A pipe is
// written through the handle that opened it, since opening it again would
// take a second end of it.
std::optional<Target> Resolve(const QString &given, FileResult &problem)
{
    const HANDLE handle = CreateFileW(Wide(given).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        const QFileInfo info(given);
        if (error == ERROR_FILE_NOT_FOUND) {
            Target target;
            target.path = info.absoluteFilePath();
            target.folder = IdentityOf(info.absolutePath());
            return target;
        }
        if (info.isDir())
            problem = WriteError(given, FileCause::IsFolder);
        else
            problem = WriteError(given, ErrnoFor(error));
        return std::nullopt;
    }
    Target target;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        target.kind = Target::Kind::Device;
        target.path = given;
        target.handle = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
        return target;
    }
    target.kind = Target::Kind::Plain;
    target.file = IdentityOf(handle);
    // Where the file really is, links followed: the rename goes there.
    std::wstring final(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), FILE_NAME_NORMALIZED);
    CloseHandle(handle);
    target.path = length > 0 && length < final.size() ? QString::fromWCharArray(final.data(), int(length)) : given;
    if (target.path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        target.path = QStringLiteral("\\\\") + target.path.mid(8);
    else if (target.path.startsWith(QLatin1String("\\\\?\\")))
        target.path = target.path.mid(4);
    return target;
}

int OpenDevice(const Target &target)
{
    return target.handle;
}
#else
Identity IdentityOf(const struct stat &info)
{
    return {quint64(info.st_dev), quint64(info.st_ino), true};
}

Identity IdentityOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? IdentityOf(info) : Identity {};
}

Identity IdentityOfOpen(int handle)
{
    struct stat info {};
    return ::fstat(handle, &info) == 0 && S_ISREG(info.st_mode) ? IdentityOf(info) : Identity {};
}

int LastError()
{
    return errno;
}

// Follows links to what they name; a link to what is not there yet is
// followed one step at a time to where the export then makes a new file, as
// a shell's > does.
std::optional<Target> Resolve(const QString &given, FileResult &problem)
{
    const auto failed = [&](int error) {
        problem = WriteError(given, error);
        return std::nullopt;
    };
    struct stat info {};
    if (::stat(QFile::encodeName(given).constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            problem = WriteError(given, FileCause::IsFolder);
            return std::nullopt;
        }
        Target target;
        target.file = IdentityOf(info);
        target.path = given;
        if (S_ISREG(info.st_mode)) {
            target.kind = Target::Kind::Plain;
            // The file itself is replaced, beside itself, not a link to it.
            if (const QString real = QFileInfo(given).canonicalFilePath(); !real.isEmpty())
                target.path = real;
        } else {
            target.kind = Target::Kind::Device;
        }
        return target;
    }
    if (errno != ENOENT)
        return failed(errno);
    QString path = QFileInfo(given).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
            const QString next = QFileInfo(path).symLinkTarget();
            if (next.isEmpty())
                return failed(ENOENT);
            path = next;
            continue;
        }
        struct stat folder {};
        if (::stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &folder) != 0)
            return failed(errno);
        if (!S_ISDIR(folder.st_mode))
            return failed(ENOTDIR);
        Target target;
        target.path = path;
        target.folder = IdentityOf(folder);
        return target;
    }
    return failed(ELOOP);
}

// Blocks, as a shell's > does, until a pipe has a reader.
int OpenDevice(const Target &target)
{
    return ::open(QFile::encodeName(target.path).constData(), O_WRONLY | O_CLOEXEC);
}
#endif

// The data folder's own file that the target is: the same file, however it
// is reached, or a new file under one of the folder's own names.
QString OwnFile(const QString &folder, const Identity &file, const Identity &newIn, const QString &newName)
{
    if (folder.isEmpty())
        return QString();
    const QDir dir(folder);
    if (!file.known)
        return newIn == IdentityOf(folder) && IsDataFileName(newName) ? dir.filePath(newName) : QString();
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (IsDataFileName(name) && IdentityOf(dir.filePath(name)) == file)
            return dir.filePath(name);
    }
    return QString();
}

// The data folder, or the nearest folder above it, exists: the history is
// there or not made yet. Where something else stands in the way (a file
// named as a folder on the way), there is no folder to read from.
FileResult UsableFolder(const QString &folder)
{
    if (folder.isEmpty())
        return FileResult::Failed(FileProblem::NoHistoryFolder);
    QFileInfo info(folder);
    while (!info.exists() && !info.isSymLink() && !info.isRoot()) {
        const QString up = info.absolutePath();
        if (up == info.absoluteFilePath())
            break;
        info = QFileInfo(up);
    }
    if (!info.isDir())
        return FileResult::Failed(FileProblem::NoHistoryFolder, info.absoluteFilePath());
    return {};
}

// Writes the CSV into an open file; 0 or the errno of the write that failed.
int Stream(HistoryReader &reader, int handle)
{
    QByteArray out;
    out.reserve(OutputChunk + 128);
    out = ReactionHistory::CsvHeader();
    ReactionRecord record;
    while (reader.Next(record)) {
        ReactionHistory::AppendCsv(out, record);
        if (out.size() >= OutputChunk) {
            if (const int error = SystemFiles::WriteAll(handle, out); error != 0)
                return error;
            out.resize(0);
        }
    }
    return SystemFiles::WriteAll(handle, out);
}

} // namespace

ExportResult ExportHistory(const ReactionHistory &history, const QString &given)
{
    ExportResult done;
    if (done.result = UsableFolder(history.folder()); !done.result.ok)
        return done;
    FileResult problem;
    std::optional<Target> target = Resolve(given, problem);
    if (!target) {
        done.result = problem;
        return done;
    }
    if (const QString own = OwnFile(history.folder(), target->file, target->folder, QFileInfo(target->path).fileName());
        !own.isEmpty()) {
        if (target->handle >= 0)
            ::close(target->handle);
        done.result = FileResult::Failed(FileProblem::ExportOwnFile, given, SystemFiles::Native(own));
        return done;
    }

    HistoryReader reader(history);
    const auto finish = [&](FileResult result) {
        done.read = reader.scan();
        done.result = !done.read.result.ok ? done.read.result : result;
        return done;
    };
    if (!reader.scan().result.ok) {
        if (target->handle >= 0)
            ::close(target->handle);
        return finish({});
    }
    if (target->kind == Target::Kind::Device) {
        const int handle = target->handle >= 0 ? target->handle : OpenDevice(*target);
        if (handle < 0)
            return finish(WriteError(given, LastError()));
        int error = Stream(reader, handle);
        if (::close(handle) != 0 && error == 0 && errno != EINTR)
            error = errno;
        return finish(error == 0 ? FileResult() : WriteError(given, error));
    }
    // A read-only file stays as the player made it, as with the game's own files.
    if (target->kind == Target::Kind::Plain && !QFileInfo(target->path).isWritable())
        return finish(WriteError(given, EACCES));
    DataFiles::Temporary temporary(target->path);
    if (temporary.handle() < 0)
        return finish(WriteError(given, temporary.error()));
    if (const int error = Stream(reader, temporary.handle()); error != 0)
        return finish(WriteError(given, error));
    // A history that could not all be read leaves the target as it was.
    if (!reader.scan().result.ok)
        return finish({});
    if (const int error = temporary.PutInPlace(); error != 0)
        return finish(WriteError(given, error));
    return finish({});
}

ExportResult ExportHistory(const ReactionHistory &history, int handle)
{
    ExportResult done;
    if (done.result = UsableFolder(history.folder()); !done.result.ok)
        return done;
    if (const QString own = OwnFile(history.folder(), IdentityOfOpen(handle), {}, QString()); !own.isEmpty()) {
        done.result = FileResult::Failed(FileProblem::ExportOwnFile, QString(), SystemFiles::Native(own));
        return done;
    }
    HistoryReader reader(history);
    const int error = reader.scan().result.ok ? Stream(reader, handle) : 0;
    done.read = reader.scan();
    if (!done.read.result.ok)
        done.result = done.read.result;
    else if (error != 0)
        done.result = FileResult::Failed(FileProblem::CannotWriteOutput, QString(), SystemFiles::SystemText(error));
    return done;
}

} // namespace zuppix
