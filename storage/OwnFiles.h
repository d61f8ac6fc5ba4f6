// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>

#include <array>

namespace zuppix {

// Every name the game gives a file of its own in the data folder. Each of
// those files takes its name from here, and whatever else uses the folder
// (a saved game, an export) asks here whether a name is taken, so a file
// added later is added once, here, and cannot be overwritten by mistake.
namespace OwnFiles {

// Of these, the history since version 2 alone does not end in ".dat": an
// older version may have saved a game under any name that does.
inline constexpr char Scores[] = "HighScores.dat";            // the three top-ten tables
inline constexpr char GameTable[] = "filetable.dat";          // the names of the saved games
inline constexpr char History[] = "Reactions.v2";             // every reaction played since version 2
inline constexpr char OldHistory[] = "Reactions.dat";         // those before: read, never written
inline constexpr char Lock[] = "Zuppix.lock";                 // there while a copy of the game changes a file
inline constexpr char OldLockHelper[] = "Zuppix.lock.rmlock"; // what an older version's lock could leave

inline constexpr std::array<const char *, 6> Named = {Scores, GameTable, History, OldHistory, Lock, OldLockHelper};

// A replacement writes a temporary file first: the prefix, as many random
// letters and digits, then the suffix. A copy killed midway leaves it behind.
inline constexpr char TemporaryPrefix[] = ".zuppix-";
inline constexpr int TemporaryRandomLength = 6;
inline constexpr char TemporarySuffix[] = ".tmp";

// What an old file kept beside itself is called after: `<file>.<word>`, or
// `<file>.<word>-<n>` when that is taken.
QString KeptAsideWord(KeptFile::Why why);

// Whether a file name is one a replacement's temporary file takes.
bool IsTemporaryName(const QString &fileName);

// Whether a file name in the data folder is one of the game's own: a named
// file, a temporary file, or a named file's old bytes kept aside. Names are
// compared without regard to case: Windows, and the FAT and case-folding
// file systems other systems mount too, take them as one name.
bool IsOwnName(const QString &fileName);

// Whether path is one of the game's own files in folder, or leads to one:
// by its name, or as the same file under another name the system gives it
// (a link, a Windows short name such as REACTI~1.DAT).
bool IsOwnFile(const QString &folder, const QString &path);

} // namespace OwnFiles

} // namespace zuppix
