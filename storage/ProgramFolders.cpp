#include "storage/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

FileResult PrepareDataFolder(const ProgramFolders &folders)
{
    if (folders.data == folders.clips)
        return {};
    if (!QDir().mkpath(folders.data))
        return {false, QStringLiteral("Cannot create the folder %1 for scores and saved games.")
                           .arg(QDir::toNativeSeparators(folders.data))};
    const QString scores = QDir(folders.data).filePath(ScoresFile);
    const QString defaults = QDir(folders.clips).filePath(ScoresFile);
    if (QFileInfo::exists(scores) || !QFileInfo::exists(defaults))
        return {};
    QFile source(defaults);
    if (!source.open(QIODevice::ReadOnly))
        return {false, QStringLiteral("Cannot read file %1:\n%2.")
                           .arg(QDir::toNativeSeparators(defaults), source.errorString())};
    return RecordFormat::writeFile(scores, source.readAll());
}

} // namespace zuppix
