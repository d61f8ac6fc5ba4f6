#include "storage/ProgramFolders.h"

#include "storage/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace zuppix {

namespace {
// Installed as a game: the program in <prefix>/games, its files in
// <prefix>/share/games/zuppix.
const QString InstalledFiles = QStringLiteral("../share/games/zuppix");
const QString ScoresFile = QStringLiteral("HighScores.dat");
} // namespace

ProgramFolders LocateFolders(const QString &executableDir, const QString &userDataDir)
{
    const QDir executable(executableDir);
    const QString installed = QDir::cleanPath(executable.filePath(InstalledFiles));
    if (QFileInfo(installed).isDir())
        return {installed, userDataDir};
    const bool writable = QFileInfo(executableDir).isWritable();
    return {executableDir, writable ? executableDir : userDataDir};
}

QString UserDataFolder(const QProcessEnvironment &environment)
{
    QString base = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (!QDir::isAbsolutePath(base)) {
        const QString home = environment.value(QStringLiteral("HOME"));
        if (!QDir::isAbsolutePath(home))
            return QString();
        base = QDir(home).filePath(QStringLiteral(".local/share"));
    }
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("Zuppix")));
}

FileResult PrepareDataFolder(const ProgramFolders &folders)
{
    if (folders.data.isEmpty())
        return {false, QStringLiteral("Zuppix cannot find a folder of your own for scores and saved games "
                                      "(HOME is not set). You can play, but nothing will be saved.")};
    if (folders.data != folders.clips && !QDir().mkpath(folders.data))
        return {false, QStringLiteral("Cannot create the folder %1 for scores and saved games.")
                           .arg(QDir::toNativeSeparators(folders.data))};

    // Without the lock (a folder the game may only read) nothing can be
    // written here anyway, and each write will say so.
    const DataFiles::FolderLock lock(folders.data, QDir(folders.data).filePath(ScoresFile));
    if (!lock.held())
        return {};
    DataFiles::RemoveLeftovers(folders.data);

    if (folders.data == folders.clips)
        return {};
    const QString scores = QDir(folders.data).filePath(ScoresFile);
    const QString defaults = QDir(folders.clips).filePath(ScoresFile);
    if (QFileInfo::exists(scores) || QFileInfo(scores).isSymLink() || !QFileInfo::exists(defaults))
        return {};
    QFile source(defaults);
    if (!source.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Cannot read file %1:\n%2.")
                           .arg(QDir::toNativeSeparators(defaults), source.errorString())};
    return RecordFormat::writeFile(scores, source.readAll());
}

} // namespace zuppix
