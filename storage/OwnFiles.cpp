// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace zuppix::OwnFiles {

namespace {

template<typename Name>
bool SameName(QStringView a, Name b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool AllDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether rest is what follows `<file>.` in a kept-aside copy's name.
bool IsKeptAsideEnding(QStringView rest)
{
    for (const KeptFile::Why why : {KeptFile::Why::Damaged, KeptFile::Why::Unreadable, KeptFile::Why::Unlisted}) {
        const QString word = KeptAsideWord(why);
        if (SameName(rest, word))
            return true;
        if (rest.size() > word.size() + 1 && SameName(rest.first(word.size()), word) && rest[word.size()] == u'-'
            && AllDigits(rest.sliced(word.size() + 1)))
            return true;
    }
    return false;
}

// Whether two paths name one file as the system sees it, links followed;
// false when either is missing.
#ifdef Q_OS_WIN
bool SameFile(const QString &a, const QString &b)
{
    const auto identity = [](const QString &path, BY_HANDLE_FILE_INFORMATION &info) {
        // Asking for no more than the attributes opens even a file another
        // program holds without sharing; a folder opens only with backup semantics.
        const HANDLE file = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), FILE_READ_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return false;
        const bool known = GetFileInformationByHandle(file, &info);
        CloseHandle(file);
        return known;
    };
    BY_HANDLE_FILE_INFORMATION first {};
    BY_HANDLE_FILE_INFORMATION second {};
    return identity(a, first) && identity(b, second) && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber
        && first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}
#else
bool SameFile(const QString &a, const QString &b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(a).constData(), &first) == 0
        && ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}
#endif

} // namespace

QString KeptAsideWord(KeptFile::Why why)
{
    switch (why) {
    case KeptFile::Why::Damaged:
        break;
    case KeptFile::Why::Unreadable:
        return QStringLiteral("unreadable");
    case KeptFile::Why::Unlisted:
        return QStringLiteral("unlisted");
    }
    return QStringLiteral("damaged");
}

bool IsTemporaryName(const QString &fileName)
{
    // Checked by hand, and exactly, since what matches is removed at start-up:
    // a pattern would bring up a regular expression engine at every start for
    // a folder that is nearly always clean.
    const QLatin1String prefix(TemporaryPrefix);
    const QLatin1String suffix(TemporarySuffix);
    if (fileName.size() != prefix.size() + TemporaryRandomLength + suffix.size() || !fileName.startsWith(prefix)
        || !fileName.endsWith(suffix))
        return false;
    const QStringView random = QStringView(fileName).sliced(prefix.size(), TemporaryRandomLength);
    return std::all_of(random.begin(), random.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
    });
}

bool IsOwnName(const QString &fileName)
{
    if (IsTemporaryName(fileName))
        return true;
    for (const char *named : Named) {
        const QLatin1String name(named);
        if (SameName(fileName, name))
            return true;
        if (fileName.size() > name.size() + 1 && SameName(QStringView(fileName).first(name.size()), name)
            && fileName[name.size()] == u'.' && IsKeptAsideEnding(QStringView(fileName).sliced(name.size() + 1)))
            return true;
    }
    return false;
}

bool IsOwnFile(const QString &folder, const QString &path)
{
    const QFileInfo info(path);
    const QString where = info.absolutePath();
    const bool inFolder = QDir::cleanPath(where) == QDir::cleanPath(QFileInfo(folder).absoluteFilePath())
        || SameFile(where, folder);
    if (inFolder && IsOwnName(info.fileName()))
        return true;
    if (!info.exists())
        return false;
    return std::any_of(Named.begin(), Named.end(),
                       [&](const char *name) { return SameFile(path, QDir(folder).filePath(QLatin1String(name))); });
}

} // namespace zuppix::OwnFiles
