// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>
#include <QStringList>

class QProcessEnvironment;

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
// in userDataDir, the user's own data folder. So does a program installed for
// every user under one of sharedRoots (on Windows, Program Files), where a
// folder may look writable yet belong to the administrator.
ProgramFolders LocateFolders(const QString &executableDir, const QString &userDataDir,
                             const QStringList &sharedRoots = {});

// The folders programs are installed in for every user: Program Files on
// Windows, none elsewhere.
QStringList SharedProgramRoots();

// The user's own folder for the game's data, from the environment as the XDG
// rules give it: $XDG_DATA_HOME/Zuppix, or ~/.local/share/Zuppix. A relative
// XDG_DATA_HOME is ignored; with HOME unset, empty or relative there is no
// such folder and the result is empty. On Windows it is %APPDATA%\Zuppix,
// and empty when APPDATA is unset or relative.
QString UserDataFolder(const QProcessEnvironment &environment);

// The file of the player's settings (the zoom), by the same rules:
// $XDG_CONFIG_HOME/Zuppix/Zuppix.conf, or ~/.config/Zuppix/Zuppix.conf; empty
// without an absolute home, so that nothing lands at the file system's root
// or in the working folder. On Windows, where settings live in the registry,
// it is always empty.
QString UserSettingsFile(const QProcessEnvironment &environment);

// Makes the data folder ready: it exists, the temporary files of a write
// that was cut short are gone, and a first run there starts from the default
// HighScores.dat. Existing data files are never replaced. With no data
// folder at all (folders.data empty) the game keeps nothing, and the result
// says so (NoHomeFolder). While another copy holds the folder's lock, it is
// waited for only when there is something to do here; with nothing to do it
// is ok at once.
FileResult PrepareDataFolder(const ProgramFolders &folders);

} // namespace zuppix
