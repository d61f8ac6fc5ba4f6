#pragma once

#include "storage/RecordFormat.h"

#include <QString>

namespace zuppix {

// Where the program finds its files.
struct ProgramFolders {
    QString clips; // the wave clips and the default HighScores.dat
    QString data;  // HighScores.dat, filetable.dat and the saved games

    bool operator==(const ProgramFolders &) const = default;
};

// The folders of the program whose executable lies in executableDir. Run from
// its own folder (the build's output), it keeps its data beside itself while
// that folder is writable. Installed (<prefix>/games with its files under
// <prefix>/share/games/zuppix), or in a folder it cannot write, it keeps them
// in userDataDir, the user's own data folder.
ProgramFolders LocateFolders(const QString &executableDir, const QString &userDataDir);

// Makes the data folder ready: it exists, and a first run there starts from
// the default HighScores.dat. Existing files are never replaced.
FileResult PrepareDataFolder(const ProgramFolders &folders);

} // namespace zuppix
