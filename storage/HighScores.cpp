// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HighScores.h"

#include "storage/FolderLock.h"
#include "storage/OwnFiles.h"
#include "storage/Replacement.h"

#include <QDir>

#include <optional>

#include <utility>

namespace zuppix {

namespace {

constexpr int RowCount = 10;
constexpr int NameLimit = 20;

std::array<Difficulty, 3> AllDifficulties()
{
    return {Difficulty::Beginner, Difficulty::Intermediate, Difficulty::Master};
}

int IndexOf(Difficulty difficulty)
{
    const int index = static_cast<int>(difficulty) - 1;
    return index >= 0 && index < 3 ? index : -1;
}

// The first `limit` characters, never splitting a character that takes two
// UTF-16 units.
QString LeftCharacters(const QString &text, int limit)
{
    qsizetype end = 0;
    for (int count = 0; count < limit && end < text.size(); ++count) {
        if (text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate())
            end += 2;
        else
            end += 1;
    }
    return text.left(end);
}

// Only spaces are trimmed: other blanks (a no-break space, an ideographic
// space) are part of the name as typed.
QString TrimSpaces(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

// A name the writer would store again as its line holds it: no control
// character, which the writer never writes, and no bytes that are not UTF-8,
// which would not come back as they were.
bool Storable(const QString &name, const QByteArray &line)
{
    return RecordFormat::storableText(name) == name && line.contains('"' + name.toUtf8() + '"');
}

} // namespace

HighScores::HighScores(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
    for (Difficulty difficulty : AllDifficulties())
        resetTable(difficulty, ResetScope::AllTables);
}

QString HighScores::EntryName(const QString &typed)
{
    // The file has no way to hold a double quote, so it is changed before the
    // name is entered: the table and the file then hold the same name.
    QString name = TrimSpaces(RecordFormat::storableText(typed));
    if (name.isEmpty())
        name = QStringLiteral("Zuppix Player");
    // Trimmed again so that a cut landing on a space leaves none at the end.
    return TrimSpaces(LeftCharacters(name, NameLimit));
}

TopTenRow HighScores::ResetRow(Difficulty difficulty, ResetScope scope)
{
    switch (difficulty) {
    case Difficulty::Beginner:
        return {QStringLiteral("Zuppix Beginner"), 0};
    case Difficulty::Intermediate:
        return {QStringLiteral("Zuppix Intermediate"), 0};
    case Difficulty::Master:
        // The reset of all tables names these rows "Zuppix ", the Master reset alone "Zuppix Master".
        return {scope == ResetScope::AllTables ? QStringLiteral("Zuppix ") : QStringLiteral("Zuppix Master"), 0};
    case Difficulty::None:
        break;
    }
    return {};
}

QString HighScores::filePath() const
{
    return QDir(m_dataDir).filePath(QLatin1String(OwnFiles::Scores));
}

HighScores::FileState HighScores::readFile() const
{
    FileState state;
    for (Difficulty difficulty : AllDifficulties())
        state.tables[IndexOf(difficulty)].fill(ResetRow(difficulty, ResetScope::AllTables));

    const FileContent content = RecordFormat::readFile(filePath());
    if (!content.exists)
        return state; // no scores yet: the reset tables stand until the first entry
    if (!content.result.ok) {
        state.result = content.result;
        state.result.file = DataFile::Scores;
        state.keepAside = content.keepAside;
        if (state.keepAside)
            state.result.keptAs = DataFiles::KeptAsidePath(filePath(), *state.keepAside);
        return state;
    }

    const QList<QByteArray> lines = RecordFormat::splitLines(content.data);
    bool mended = lines.size() < RowCount;
    for (int row = 0; row < RowCount && row < lines.size(); ++row) {
        const std::optional<Record> record = RecordFormat::parseLine(lines[row]);
        // Each table's pair of fields stands on its own, so damage to one
        // table's entry costs no other table its row.
        for (Difficulty difficulty : AllDifficulties()) {
            const int first = 2 * IndexOf(difficulty);
            const auto name = record ? RecordFormat::stringAt(*record, first) : std::nullopt;
            const auto score = record ? RecordFormat::int16At(*record, first + 1) : std::nullopt;
            if (name && score && Storable(*name, lines[row]) && *score >= 0)
                state.tables[IndexOf(difficulty)][row] = {*name, *score};
            else
                mended = true;
        }
    }
    // Whatever follows the ten rows is not ours to drop unseen either.
    bool more = false;
    for (qsizetype i = RowCount; i < lines.size() && !more; ++i)
        more = !lines[i].trimmed().isEmpty();
    if (more && !mended) {
        state.keepAside = KeptFile::Why::Damaged;
        state.result = FileResult::Failed(FileProblem::MoreThanRead, filePath(),
                                          DataFiles::KeptAsidePath(filePath(), *state.keepAside));
    }
    if (mended) {
        state.result = FileResult::Failed(FileProblem::ScoresMended, filePath());
        state.result.file = DataFile::Scores;
        // An empty file holds nothing worth keeping.
        if (!content.data.isEmpty()) {
            state.keepAside = KeptFile::Why::Damaged;
            state.result.keptAs = DataFiles::KeptAsidePath(filePath(), *state.keepAside);
        }
    }
    return state;
}

FileResult HighScores::ReadHighScores()
{
    if (!hasFolder()) {
        for (Difficulty difficulty : AllDifficulties())
            resetTable(difficulty, ResetScope::AllTables);
        return {};
    }
    FileState state = readFile();
    m_tables = state.tables;
    return state.result;
}

FileResult HighScores::writeTables(std::optional<KeptFile::Why> keepAside) const
{
    QByteArray data;
    for (int row = 0; row < RowCount; ++row) {
        Record record;
        for (const TopTenTable &table : m_tables) {
            record.append(RecordField::string(table[row].name));
            record.append(RecordField::integer(table[row].score));
        }
        data += RecordFormat::formatLine(record);
    }
    return DataFiles::Replace({{filePath(), data, keepAside}});
}

FileResult HighScores::WriteHighScores() const
{
    // Without a folder of its own the game plays on and keeps nothing.
    if (!hasFolder())
        return {};
    const DataFiles::FolderLock lock(m_dataDir, filePath());
    if (!lock.held())
        return lock.result();
    return writeTables(readFile().keepAside);
}

void HighScores::SortHighScores(Difficulty difficulty)
{
    TopTenTable *table = tableFor(difficulty);
    if (!table)
        return;
    TopTenTable &t = *table;
    for (int j = 0; j < RowCount - 1; ++j) {
        for (int k = j + 1; k < RowCount; ++k) {
            if (t[k].score > t[j].score)
                std::swap(t[j], t[k]);
        }
    }
}

ScoreEntry HighScores::AddHighScore(Difficulty difficulty, qint16 finalScore, const std::optional<QString> &typed)
{
    TopTenTable *table = tableFor(difficulty);
    if (!table)
        return {false, FileResult::Failed(FileProblem::NoDifficulty)};

    std::optional<DataFiles::FolderLock> lock;
    std::optional<KeptFile::Why> keepAside;
    FileResult locked;
    if (hasFolder()) {
        lock.emplace(m_dataDir, filePath());
        locked = lock->result();
        // Another copy of the game may have entered scores since this one
        // read the file: the entry goes into the table as it is now.
        if (locked.ok) {
            const FileState current = readFile();
            m_tables = current.tables;
            keepAside = current.keepAside;
        }
    }
    SortHighScores(difficulty);
    TopTenRow &last = (*table)[RowCount - 1];
    if (finalScore > last.score) {
        // The player may take their time: the lock goes with this call.
        if (!typed)
            return {true, {}};
        last = {EntryName(*typed), finalScore};
    }
    SortHighScores(difficulty);
    // Without the lock the entry stands in memory only, and the player is told.
    if (!locked.ok)
        return {false, locked};
    return {false, hasFolder() ? writeTables(keepAside) : FileResult {}};
}

FileResult HighScores::ResetTables(ResetScope scope)
{
    std::optional<DataFiles::FolderLock> lock;
    std::optional<KeptFile::Why> keepAside;
    if (hasFolder()) {
        lock.emplace(m_dataDir, filePath());
        if (!lock->held())
            return lock->result();
        const FileState current = readFile();
        m_tables = current.tables;
        keepAside = current.keepAside;
    }
    const std::array<TopTenTable, 3> before = m_tables;
    for (Difficulty difficulty : AllDifficulties()) {
        if (scope == ResetScope::AllTables || scope == ScopeOf(difficulty))
            resetTable(difficulty, scope);
    }
    const FileResult written = hasFolder() ? writeTables(keepAside) : FileResult {};
    // A reset that did not reach the file did not happen: memory keeps what the file holds.
    if (!written.ok)
        m_tables = before;
    return written;
}

const TopTenTable &HighScores::table(Difficulty difficulty) const
{
    static const TopTenTable none {};
    const int index = IndexOf(difficulty);
    return index < 0 ? none : m_tables[index];
}

TopTenTable *HighScores::tableFor(Difficulty difficulty)
{
    const int index = IndexOf(difficulty);
    return index < 0 ? nullptr : &m_tables[index];
}

void HighScores::resetTable(Difficulty difficulty, ResetScope scope)
{
    TopTenTable *table = tableFor(difficulty);
    if (table)
        table->fill(ResetRow(difficulty, scope));
}

} // namespace zuppix
