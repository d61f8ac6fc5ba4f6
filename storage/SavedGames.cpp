// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/SavedGames.h"

#include "storage/FolderLock.h"
#include "storage/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <climits>

#include <utility>

namespace zuppix {

namespace {

// Longest file name most file systems take, in bytes, ".dat" included.
constexpr qsizetype MaxFileNameBytes = 255;

const QString GameFileEnding = QStringLiteral(".dat");

// The game's own files share the folder, and some the ".dat" ending.
bool IsOwnFileName(const QString &name)
{
    return OwnFiles::IsOwnName(name + GameFileEnding);
}

bool IsDeviceName(const QString &base)
{
    // Windows opens these as devices whatever extension follows.
    static const QStringList devices = {
        QStringLiteral("CON"),
        QStringLiteral("PRN"),
        QStringLiteral("AUX"),
        QStringLiteral("NUL"),
    };
    if (devices.contains(base, Qt::CaseInsensitive))
        return true;
    if (base.size() == 4 && base[3] >= u'1' && base[3] <= u'9') {
        const QString stem = base.left(3);
        return stem.compare(QStringLiteral("COM"), Qt::CaseInsensitive) == 0
            || stem.compare(QStringLiteral("LPT"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

// The game a file holds when all of it is sound, all 15 levels included.
std::optional<SavedGame> ParseGame(const QByteArray &data)
{
    const QList<QByteArray> lines = RecordFormat::splitLines(data);
    const std::optional<Record> head = lines.isEmpty() ? std::nullopt : RecordFormat::parseLine(lines[0]);
    if (!head || head->size() != 2)
        return std::nullopt;
    const auto difficulty = RecordFormat::integerAt(*head, 0, 1, 3);
    const auto levels = RecordFormat::integerAt(*head, 1, 1, LevelCount);
    if (!difficulty || !levels || lines.size() < 1 + *levels)
        return std::nullopt;

    SavedGame game;
    game.difficulty = static_cast<Difficulty>(*difficulty);
    game.levels = static_cast<qint16>(*levels);
    for (int level = 1; level <= game.levels; ++level) {
        const std::optional<Record> record = RecordFormat::parseLine(lines[level]);
        if (!record || record->size() != 2)
            return std::nullopt;
        // Every completed level took at least one try.
        const auto tries = RecordFormat::integerAt(*record, 0, 1, 32767);
        const auto score = RecordFormat::integerAt(*record, 1, 0, 32767);
        if (!tries || !score)
            return std::nullopt;
        game.tries[level] = static_cast<qint16>(*tries);
        game.levelScore[level] = static_cast<qint16>(*score);
    }
    // Anything after the levels is damage, not part of a game.
    for (qsizetype i = 1 + game.levels; i < lines.size(); ++i) {
        if (!lines[i].trimmed().isEmpty())
            return std::nullopt;
    }
    return game;
}

} // namespace

SavedGames::SavedGames(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
}

std::optional<FileProblem> SavedGames::SaveCommandProblem(qint16 level)
{
    if (level <= 1)
        return FileProblem::NoLevelDone;
    if (level > LevelCount)
        return FileProblem::GameComplete;
    return std::nullopt;
}

std::optional<FileProblem> SavedGames::NameProblem(const QString &name)
{
    if (name.isEmpty())
        return FileProblem::NameEmpty;
    for (QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return FileProblem::NameControl;
        if (QStringLiteral("<>:\"/\\|?*").contains(c))
            return FileProblem::NameForbidden;
    }
    if (name.toUtf8().size() + 4 > MaxFileNameBytes)
        return FileProblem::NameTooLong;
    if (IsOwnFileName(name))
        return FileProblem::NameOwnFile;
    if (IsDeviceName(name.section(u'.', 0, 0).trimmed()))
        return FileProblem::NameDevice;
    return std::nullopt;
}

std::optional<FileProblem> SavedGames::ListedNameProblem(const QString &name)
{
    // A separator or a NUL would make the file name lead somewhere else.
    if (name.isEmpty() || QDir::fromNativeSeparators(name).contains(u'/') || name.contains(QChar(u'\0')))
        return FileProblem::NameOutside;
    if (IsOwnFileName(name))
        return FileProblem::NameNotAGame;
    return std::nullopt;
}

QString SavedGames::tablePath() const
{
    return QDir(m_dataDir).filePath(QLatin1String(OwnFiles::GameTable));
}

QString SavedGames::gamePath(const QString &name) const
{
    return QDir(m_dataDir).filePath(name + GameFileEnding);
}

SavedGames::Table SavedGames::readTableFile() const
{
    Table table;
    if (!hasFolder())
        return table;
    const FileContent content = RecordFormat::readFile(tablePath());
    if (!content.exists)
        return table;
    if (!content.result.ok) {
        table.result = content.result;
        table.result.file = DataFile::GameTable;
        table.complete = false;
        table.keepAside = content.keepAside;
        table.replaceable = table.keepAside.has_value();
        if (table.replaceable)
            table.result.keptAs = DataFiles::KeptAsidePath(tablePath(), *table.keepAside);
        return table;
    }
    // The count line is not trusted: the names that are there are the table,
    // each name once, however many there are.
    const QList<QByteArray> lines = RecordFormat::splitLines(content.data);
    bool countSeen = false;
    QSet<QString> seen;
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<Record> record = RecordFormat::parseLine(line);
        const bool single = record && record->size() == 1;
        if (single && !countSeen && table.names.isEmpty()
            && RecordFormat::integerAt(*record, 0, LLONG_MIN, LLONG_MAX)) {
            countSeen = true;
            continue;
        }
        const auto name = single ? RecordFormat::stringAt(*record, 0) : std::nullopt;
        if (!name || name->isEmpty()) {
            table.complete = false;
            continue;
        }
        if (!seen.contains(*name)) {
            seen.insert(*name);
            table.names.append(*name);
        }
    }
    if (!table.complete) {
        table.keepAside = KeptFile::Why::Damaged;
        table.result = FileResult::Failed(FileProblem::TableMended, tablePath());
        table.result.file = DataFile::GameTable;
        table.result.keptAs = DataFiles::KeptAsidePath(tablePath(), *table.keepAside);
    }
    return table;
}

DataFiles::Replacement SavedGames::tableReplacement(const Table &table, const QStringList &names) const
{
    QByteArray data = RecordFormat::formatLine({RecordField::integer(names.size())});
    for (const QString &name : names)
        data += RecordFormat::formatLine({RecordField::string(name)});
    return {tablePath(), data, table.keepAside};
}

struct SavedGames::LockedTable {
    // `file` is the file about to change, named when the lock cannot be had.
    LockedTable(SavedGames &games, const QString &file)
        : lock(games.m_dataDir, file)
    {
        if (!lock.held()) {
            refused = lock.result();
            return;
        }
        table = games.readTableFile();
        games.setNames(table.names);
        if (!table.replaceable)
            refused = table.result;
    }

    const DataFiles::FolderLock lock;
    Table table;
    FileResult refused; // !ok: the change cannot begin, and why
};

bool SavedGames::isOwnFile(const QString &name) const
{
    return OwnFiles::IsOwnFile(m_dataDir, gamePath(name));
}

void SavedGames::setNames(const QStringList &names)
{
    m_fileNames = names;
    m_fileCount = static_cast<qint16>(std::min<qsizetype>(names.size(), 32767));
}

FileResult SavedGames::ReadTable()
{
    const Table table = readTableFile();
    setNames(table.names);
    return table.result;
}

FileResult SavedGames::LoadCommandProblem()
{
    const FileResult read = ReadTable();
    // A table with some names left still opens the window, which tells of the damage.
    if (!read.ok && m_fileNames.isEmpty())
        return read;
    if (m_fileCount == 0)
        return FileResult::Failed(FileProblem::NoSavedGames);
    return {};
}

FileResult SavedGames::SaveGame(const QString &name, Difficulty difficulty, const GameState &state)
{
    // The play timer can finish the game while the File Handler is open.
    if (const auto problem = SaveCommandProblem(state.level))
        return FileResult::Failed(*problem);
    if (difficulty != Difficulty::Beginner && difficulty != Difficulty::Intermediate
        && difficulty != Difficulty::Master)
        return FileResult::Failed(FileProblem::SaveNoDifficulty);
    if (!hasFolder())
        return FileResult::Failed(FileProblem::NoSaveFolder);

    const LockedTable locked(*this, gamePath(name));
    if (!locked.refused.ok)
        return locked.refused;
    const Table &table = locked.table;
    // The full table is told before anything about the name.
    if (table.names.size() >= MaxGames)
        return FileResult::Failed(FileProblem::TableFull);
    if (const auto problem = NameProblem(name))
        return FileResult::Named(*problem, name);
    if (isOwnFile(name))
        return FileResult::Named(FileProblem::NameOwnFile, name);

    const qint16 levels = static_cast<qint16>(state.level - 1);
    QByteArray data = RecordFormat::formatLine(
        {RecordField::integer(static_cast<qint16>(difficulty)), RecordField::integer(levels)});
    for (int level = 1; level <= levels; ++level) {
        data += RecordFormat::formatLine(
            {RecordField::integer(state.tries[level]), RecordField::integer(state.levelScore[level])});
    }

    // The game file goes first, so that a listed name always has its file;
    // both land together or neither does. An old file under the name is
    // replaced as it stands only when it is a listed game that reads;
    // anything else in it is kept aside.
    const bool isNew = !table.names.contains(name);
    std::optional<KeptFile::Why> keepGame;
    if (const FileContent old = RecordFormat::readFile(gamePath(name)); old.exists) {
        if (!old.result.ok)
            keepGame = old.keepAside.value_or(KeptFile::Why::Unreadable);
        else if (!ParseGame(old.data))
            keepGame = KeptFile::Why::Damaged;
        else if (isNew)
            keepGame = KeptFile::Why::Unlisted;
    }
    QList<DataFiles::Replacement> files {{gamePath(name), data, keepGame}};
    const QStringList names = isNew ? table.names + QStringList {name} : table.names;
    if (isNew)
        files.append(tableReplacement(table, names));
    const FileResult written = DataFiles::Replace(files);
    if (!written.ok)
        return written;
    setNames(names);

    m_savedDifficulty = static_cast<qint16>(difficulty);
    m_savedLevels = levels;
    return written;
}

LoadResult SavedGames::LoadGame(const QString &name)
{
    if (const auto problem = ListedNameProblem(name))
        return {std::nullopt, FileResult::Named(*problem, name)};
    if (!hasFolder())
        return {std::nullopt, FileResult::Failed(FileProblem::NoSaveFolder)};
    if (isOwnFile(name))
        return {std::nullopt, FileResult::Named(FileProblem::NameNotAGame, name)};

    const QString path = gamePath(name);
    const FileContent content = RecordFormat::readFile(path);
    if (!content.exists)
        return {std::nullopt, FileResult::Named(FileProblem::GameMissing, name, path)};
    if (!content.result.ok)
        return {std::nullopt, content.result};

    const std::optional<SavedGame> game = ParseGame(content.data);
    if (!game)
        return {std::nullopt, FileResult::Named(FileProblem::GameDamaged, name, path)};
    if (game->levels == LevelCount)
        return {std::nullopt, FileResult::Named(FileProblem::GameAllDone, name, path)};

    m_savedDifficulty = static_cast<qint16>(game->difficulty);
    m_savedLevels = game->levels;
    return {game, {}};
}

FileResult SavedGames::DeleteGame(const QString &name)
{
    if (!hasFolder())
        return {};
    const LockedTable locked(*this, tablePath());
    if (!locked.refused.ok)
        return locked.refused;
    const Table &table = locked.table;

    // The table may have changed since the list was shown; only a name that
    // is still there is taken out, and the count written is always true.
    const bool listed = table.names.contains(name);
    if (listed) {
        QStringList names = table.names;
        names.removeAll(name);
        if (const FileResult written = DataFiles::Replace({tableReplacement(table, names)}); !written.ok)
            return written;
        setNames(names);
    }

    // A name that could lead outside the folder never reaches the disk, the
    // game's own files stay whatever name leads to them, and so does a file
    // whose name may only have been lost from a damaged table.
    if (ListedNameProblem(name) || isOwnFile(name) || (!listed && !table.complete))
        return {};
    const QString path = gamePath(name);
    QFile file(path);
    if ((file.exists() || QFileInfo(path).isSymLink()) && !file.remove()) {
        FileResult stays = FileResult::Named(FileProblem::GameNotDeleted, name, path);
        stays.detail = file.errorString();
        return stays;
    }
    return {};
}

} // namespace zuppix
