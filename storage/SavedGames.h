// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameState.h"
#include "storage/RecordFormat.h"
#include "storage/Replacement.h"
#include "storage/SavedGame.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace zuppix {

struct LoadResult {
    std::optional<SavedGame> game;
    FileResult result; // why there is no game
};

// Saved games: the table filetable.dat and one <name>.dat per game, all in
// the program's folder. Widget-free: the callers word the problems and refill
// their lists from fileNames().
class SavedGames
{
public:
    static constexpr int MaxGames = 100;

    explicit SavedGames(QString dataDir);

    // The Save Game command's guard: why the window must not open, if it must not.
    static std::optional<FileProblem> SaveCommandProblem(qint16 level);
    // Why a typed name cannot be a new game's name, or nothing when it can.
    // A game name becomes a file name, so it must stay a plain file in the
    // program's folder on every system, and none of the game's own files
    // (see OwnFiles), in any case. Spaces and dots at either end are fine:
    // ".dat" always follows.
    static std::optional<FileProblem> NameProblem(const QString &name);
    // Why a listed name cannot be loaded or deleted: only when its file would
    // not be a game file inside the folder. Loading and deleting also refuse
    // a name the system takes for one of the game's own files.
    static std::optional<FileProblem> ListedNameProblem(const QString &name);

    // The Load Game command's guard: reads the table, then !ok when there is
    // nothing to load (NoSavedGames, or the table could not be read at all).
    FileResult LoadCommandProblem();

    // Fills fileCount() and fileNames() from filetable.dat. A missing or
    // empty table holds no games; a wrong count is ignored in favour of the
    // names actually there, each name once. !ok, naming the file, when it
    // could not be read, or not all of it: fileNames() then
    // holds what could be read, and the file is kept aside before it is
    // next replaced.
    FileResult ReadTable();
    // Saves the completed levels (Level - 1) of state under name; the
    // difficulty is the one the main window's options show. The table is
    // changed as it stands in the file at the time, so names saved meanwhile
    // by another copy of the game stay.
    FileResult SaveGame(const QString &name, Difficulty difficulty, const GameState &state);
    // Reads and checks the whole game file; nothing is returned unless all of
    // it is sound; the caller applies the game.
    LoadResult LoadGame(const QString &name);
    // Takes every entry of the name out of the table, then removes its game
    // file. fileNames() is the table as it now stands, whatever the result.
    FileResult DeleteGame(const QString &name);

    QString tablePath() const;
    QString gamePath(const QString &name) const;

    qint16 fileCount() const { return m_fileCount; }
    // FileNames(1..FileCount) in table order; entry i here is FileNames(i + 1).
    const QStringList &fileNames() const { return m_fileNames; }
    qint16 savedDifficulty() const { return m_savedDifficulty; }
    qint16 savedLevels() const { return m_savedLevels; }

private:
    struct Table {
        QStringList names;
        FileResult result;
        bool replaceable = true;                // false when something other than a plain file is in its place
        bool complete = true;                   // every name in the file was read
        std::optional<KeptFile::Why> keepAside; // why the file is kept aside when it is replaced
    };
    // The table as the file holds it now; fileNames() is left as it is.
    Table readTableFile() const;
    // The opening of every change to the table: the folder's lock, held
    // while it lives, then the table as it stands.
    struct LockedTable;
    DataFiles::Replacement tableReplacement(const Table &table, const QStringList &names) const;
    bool hasFolder() const { return !m_dataDir.isEmpty(); }
    // Whether the game file of name is one of the game's own files under
    // another name the system gives it (another case, a short name, a link).
    bool isOwnFile(const QString &name) const;
    void setNames(const QStringList &names);

    QString m_dataDir;
    qint16 m_fileCount = 0;
    QStringList m_fileNames;
    qint16 m_savedDifficulty = 0;
    qint16 m_savedLevels = 0;
};

} // namespace zuppix
