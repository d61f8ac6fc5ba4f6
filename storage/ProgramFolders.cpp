// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ProgramFolders.h"

#include "storage/FolderLock.h"
#include "storage/Leftovers.h"
#include "storage/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace zuppix {

namespace {
// Installed as a game: the program in <prefix>/games, its files in
// <prefix>/share/games/zuppix.
const QString InstalledFiles = QStringLiteral("../share/games/zuppix");
const QString ScoresFile = QLatin1String(OwnFiles::Scores);
// The variable naming the user's own folder, which the data folder needs.
#ifdef Q_OS_WIN
const QString HomeVariable = QStringLiteral("APPDATA");
#else
const QString HomeVariable = QStringLiteral("HOME");
#endif

// Windows paths compare without case and with either separator.
bool IsInside(const QString &path, const QString &root)
{
    const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString base = QDir::cleanPath(QDir::fromNativeSeparators(root));
    if (base.isEmpty() || base == QStringLiteral("."))
        return false;
    return folder.compare(base, Qt::CaseInsensitive) == 0
        || folder.startsWith(base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/'), Qt::CaseInsensitive);
}
} // namespace

ProgramFolders LocateFolders(const QString &executableDir, const QString &userDataDir, const QStringList &sharedRoots)
{
    const QDir executable(executableDir);
    const QString installed = QDir::cleanPath(executable.filePath(InstalledFiles));
    if (QFileInfo(installed).isDir())
        return {installed, userDataDir};
    for (const QString &root : sharedRoots)
        if (IsInside(executableDir, root))
            return {executableDir, userDataDir};
    const bool writable = QFileInfo(executableDir).isWritable();
    return {executableDir, writable ? executableDir : userDataDir};
}

QStringList SharedProgramRoots()
{
#ifdef Q_OS_WIN
    QStringList roots;
    for (const char *name : {"ProgramFiles", "ProgramFiles(x86)", "ProgramW6432"})
        if (const QString root = qEnvironmentVariable(name); !root.isEmpty())
            roots.append(root);
    return roots;
#else
    return {};
#endif
}

#ifndef Q_OS_WIN
namespace {
// $<variable> when absolute, else $HOME/<inHome>; empty without either.
QString XdgFolder(const QProcessEnvironment &environment, const QString &variable, const QString &inHome)
{
    const QString base = environment.value(variable);
    if (QDir::isAbsolutePath(base))
        return base;
    const QString home = environment.value(QStringLiteral("HOME"));
    if (!QDir::isAbsolutePath(home))
        return QString();
    return QDir(home).filePath(inHome);
}
} // namespace
#endif

// Not QStandardPaths: it reads only this process's environment, and where the
// ordinary case ends it differs (no home gives the file system's root, a
// relative XDG_DATA_HOME is taken, an unset APPDATA is asked of Windows).
QString UserDataFolder(const QProcessEnvironment &environment)
{
#ifdef Q_OS_WIN
    const QString roaming = environment.value(HomeVariable);
    if (!QDir::isAbsolutePath(roaming))
        return QString();
    return QDir::cleanPath(QDir(roaming).filePath(QStringLiteral("Zuppix")));
#else
    const QString base = XdgFolder(environment, QStringLiteral("XDG_DATA_HOME"), QStringLiteral(".local/share"));
    return base.isEmpty() ? QString() : QDir::cleanPath(QDir(base).filePath(QStringLiteral("Zuppix")));
#endif
}

QString UserSettingsFile(const QProcessEnvironment &environment)
{
#ifdef Q_OS_WIN
    Q_UNUSED(environment);
    return QString();
#else
    const QString base = XdgFolder(environment, QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral(".config"));
    return base.isEmpty() ? QString() : QDir::cleanPath(QDir(base).filePath(QStringLiteral("Zuppix/Zuppix.conf")));
#endif
}

FileResult PrepareDataFolder(const ProgramFolders &folders)
{
    if (folders.data.isEmpty())
        return FileResult::Failed(FileProblem::NoHomeFolder, QString(), HomeVariable);
    if (folders.data != folders.clips && !QDir().mkpath(folders.data))
        return FileResult::Failed(FileProblem::CannotMakeFolder, folders.data);

    const QString scores = QDir(folders.data).filePath(ScoresFile);
    const QString defaults = QDir(folders.clips).filePath(ScoresFile);
    const bool firstRun = folders.data != folders.clips && !QFileInfo::exists(scores) && !QFileInfo(scores).isSymLink()
        && QFileInfo::exists(defaults);

    // Nothing to do needs no lock, and waits for no other copy. Another
    // copy's change under way shows here as a leftover: it is waited for,
    // and what it leaves is looked at again under the lock.
    const bool leftovers = !DataFiles::Leftovers(folders.data).isEmpty();
    if (!leftovers && !firstRun) {
        // A killed copy's lock file goes as its lock is taken and let go; a live copy's stays its own.
        const DataFiles::FolderLock once(folders.data, scores, DataFiles::LockWait::None());
        return {};
    }
    // Without the lock nothing can be written here, and each write will say
    // why; what an interrupted change left stays, and the player hears why
    // now. A first run waits for another copy busy with its files, so that
    // the tables start from the defaults.
    const DataFiles::FolderLock lock(folders.data, scores);
    if (!lock.held())
        return leftovers || DataFiles::LockBusy(lock.result()) ? lock.result() : FileResult {};
    if (const FileResult removed = DataFiles::RemoveLeftovers(folders.data); !removed.ok)
        return removed;

    // Another copy may have made the tables while this one waited.
    if (!firstRun || QFileInfo::exists(scores) || QFileInfo(scores).isSymLink())
        return {};
    QFile source(defaults);
    if (!source.open(QIODevice::ReadOnly))
        return FileResult::Failed(FileProblem::CannotRead, defaults, FileCause::System, source.errorString());
    return RecordFormat::writeFile(scores, source.readAll());
}

} // namespace zuppix
