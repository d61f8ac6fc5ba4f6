// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/RecordFormat.h"

#include <QString>

#include <array>
#include <optional>

namespace zuppix {

struct TopTenRow {
    QString name;
    qint16 score = 0;
    bool operator==(const TopTenRow &) const = default;
};

// Row 1 of the game is index 0 here.
using TopTenTable = std::array<TopTenRow, 10>;

// Which tables a reset clears: all three, or one difficulty's.
enum class ResetScope : qint16 { AllTables = 0, Beginner = 1, Intermediate = 2, Master = 3 };

// The scope of a reset of one difficulty's table; no difficulty means all tables.
constexpr ResetScope ScopeOf(Difficulty difficulty)
{
    return static_cast<ResetScope>(static_cast<qint16>(difficulty));
}

// What offering a won game's score to a table came to.
struct ScoreEntry {
    // The score enters and no name came with it: nothing changed. The player
    // is asked, and the score offered again with the name typed.
    bool nameWanted = false;
    FileResult result;
};

// The three top-ten tables and HighScores.dat in the program's folder.
class HighScores
{
public:
    explicit HighScores(QString dataDir);

    // A typed name as it is entered: trimmed, "Zuppix Player" when empty, at
    // most 20 characters, with nothing the file format cannot hold.
    static QString EntryName(const QString &typed);
    // The row content of a reset of the given scope.
    static TopTenRow ResetRow(Difficulty difficulty, ResetScope scope);

    QString filePath() const;

    // Replaces all three tables from the file. Never leaves them half-filled:
    // a missing file gives the reset of all tables, a row that cannot be read
    // gets its reset content. !ok (ScoresMended, CannotRead, MoreThanRead)
    // when something had to be mended; the file itself is never touched here.
    FileResult ReadHighScores();
    // Writes the tables as they are in memory. A file that could not be read
    // is kept aside first, never simply overwritten.
    FileResult WriteHighScores() const;
    // An exchange sort, highest score first. Not stable: rows with equal
    // scores can change places, and the tests pin the order it gives.
    void SortHighScores(Difficulty difficulty);
    // Offers finalScore to the table as the file now holds it, so entries
    // made meanwhile by another copy of the game stay. When it enters and no
    // name is given, nothing changes and the name is wanted: the caller asks
    // the player with no lock held and offers the score again with the text
    // typed ("" when cancelled), which enters it if it still enters then.
    // Otherwise the file is written, whether the score entered or not.
    ScoreEntry AddHighScore(Difficulty difficulty, qint16 finalScore,
                            const std::optional<QString> &typed = std::nullopt);
    // Resets the tables of the scope in the file as it now stands, then
    // writes it.
    FileResult ResetTables(ResetScope scope);

    const TopTenTable &table(Difficulty difficulty) const;

private:
    // What the file holds now, and what to call it if it is kept aside.
    struct FileState {
        std::array<TopTenTable, 3> tables;
        FileResult result;
        std::optional<KeptFile::Why> keepAside;
    };
    FileState readFile() const;
    FileResult writeTables(std::optional<KeptFile::Why> keepAside) const;
    bool hasFolder() const { return !m_dataDir.isEmpty(); }

    TopTenTable *tableFor(Difficulty difficulty);
    void resetTable(Difficulty difficulty, ResetScope scope);

    QString m_dataDir;
    std::array<TopTenTable, 3> m_tables;
};

} // namespace zuppix
