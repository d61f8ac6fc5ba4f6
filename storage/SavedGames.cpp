#include "storage/SavedGames.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace zuppix {

namespace {

// Longest file name most file systems take, in bytes, ".dat" included, less
// room for the suffix of the temporary file a safe write goes through.
constexpr qsizetype MaxFileNameBytes = 255 - 7;

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

bool IsDeviceName(const QString &base)
{
    // Windows opens these as devices whatever extension follows.
    static const QStringList devices = {
        QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL"),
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

} // namespace

SavedGames::SavedGames(QString dataDir)
    : m_dataDir(std::move(dataDir))
{
}

std::optional<QString> SavedGames::SaveCommandProblem(qint16 level)
{
    if (level <= 1)
        return QStringLiteral("You must complete at least 1 level before you can save the game.");
    if (level > LevelCount)
        return QStringLiteral("You cannot save a completed game.");
    return std::nullopt;
}

std::optional<QString> SavedGames::nameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Type a name for the game.");
    for (QChar c : name) {
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
            return QStringLiteral("A game name cannot contain control characters.");
        if (QStringLiteral("<>:\"/\\|?*").contains(c))
            return QStringLiteral("A game name cannot contain any of these characters: < > : \" / \\ | ? *");
    }
    // This also keeps out "." and "..", and names Windows would quietly change.
    if (name.startsWith(u' ') || name.endsWith(u' ') || name.startsWith(u'.') || name.endsWith(u'.'))
        return QStringLiteral("A game name cannot begin or end with a space or a dot.");
    if (name.toUtf8().size() + 4 > MaxFileNameBytes)
        return QStringLiteral("That game name is too long.");
    // The game's own data files share the folder and the ".dat" ending.
    if (name.compare(QStringLiteral("filetable"), Qt::CaseInsensitive) == 0
        || name.compare(QStringLiteral("HighScores"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("\"%1\" is the name of one of Zuppix's own files. Choose another name.").arg(name);
    if (IsDeviceName(name.section(u'.', 0, 0).trimmed()))
        return QStringLiteral("\"%1\" is a name the system keeps for a device. Choose another name.").arg(name);
    return std::nullopt;
}

QString SavedGames::tablePath() const
{
    return QDir(m_dataDir).filePath(QStringLiteral("filetable.dat"));
}

QString SavedGames::gamePath(const QString &name) const
{
    return QDir(m_dataDir).filePath(name + QStringLiteral(".dat"));
}

SavedGames::Table SavedGames::readTable() const
{
    Table table;
    const FileContent content = RecordFormat::readFile(tablePath());
    if (!content.result.ok) {
        table.result = content.result;
        return table;
    }
    // The count line is not trusted: the names that are there are the table.
    const QList<QByteArray> lines = RecordFormat::splitLines(content.data);
    for (qsizetype i = 0; i < lines.size() && table.names.size() < MaxGames; ++i) {
        const std::optional<Record> record = RecordFormat::parseLine(lines[i]);
        if (!record || record->size() != 1)
            continue;
        const auto name = RecordFormat::stringAt(*record, 0);
        if (name && !name->isEmpty())
            table.names.append(*name);
    }
    return table;
}

FileResult SavedGames::writeTable(const QStringList &names) const
{
    QByteArray data = RecordFormat::formatLine({RecordField::integer(names.size())});
    for (const QString &name : names)
        data += RecordFormat::formatLine({RecordField::string(name)});
    return RecordFormat::writeFile(tablePath(), data);
}

void SavedGames::setNames(const QStringList &names)
{
    m_fileNames = names;
    m_fileCount = static_cast<qint16>(names.size());
}

FileResult SavedGames::ReadTable()
{
    const Table table = readTable();
    setNames(table.names);
    return table.result;
}

std::optional<QString> SavedGames::LoadCommandProblem()
{
    const FileResult read = ReadTable();
    if (!read.ok)
        return read.message;
    if (m_fileCount == 0)
        return QStringLiteral("No game files are currently saved");
    return std::nullopt;
}

FileResult SavedGames::SaveGame(const QString &name, Difficulty difficulty, const GameState &state)
{
    // The play timer can finish the game while the File Handler is open.
    if (const auto problem = SaveCommandProblem(state.level))
        return {false, *problem};
    if (difficulty != Difficulty::Beginner && difficulty != Difficulty::Intermediate
        && difficulty != Difficulty::Master)
        return {false, QStringLiteral("Choose a difficulty before saving the game.")};
    if (const auto problem = nameProblem(name))
        return {false, *problem};

    const Table table = readTable();
    setNames(table.names);
    // An unreadable table must not be replaced: its names would be lost.
    if (!table.result.ok)
        return table.result;
    if (table.names.size() >= MaxGames)
        return {false, QStringLiteral("Zuppix cannot save more than 100 game files")};

    const qint16 levels = static_cast<qint16>(state.level - 1);
    QByteArray data = RecordFormat::formatLine(
        {RecordField::integer(static_cast<qint16>(difficulty)), RecordField::integer(levels)});
    for (int level = 1; level <= levels; ++level) {
        data += RecordFormat::formatLine(
            {RecordField::integer(state.tries[level]), RecordField::integer(state.levelScore[level])});
    }

    // The game file goes first, so that a listed name always has its file.
    const QString path = gamePath(name);
    const bool isNew = !table.names.contains(name);
    const bool fileExisted = QFile::exists(path);
    if (const FileResult written = RecordFormat::writeFile(path, data); !written.ok)
        return written;
    if (isNew) {
        const QStringList names = table.names + QStringList {name};
        if (const FileResult written = writeTable(names); !written.ok) {
            if (!fileExisted)
                QFile::remove(path);  // not listed, so nobody could load it
            return written;
        }
        setNames(names);
    }

    m_savedDifficulty = static_cast<qint16>(difficulty);
    m_savedLevels = levels;
    return {};
}

LoadResult SavedGames::LoadGame(const QString &name)
{
    if (const auto problem = nameProblem(name))
        return {std::nullopt, *problem};

    const QString path = gamePath(name);
    const FileContent content = RecordFormat::readFile(path);
    if (!content.exists)
        return {std::nullopt, QStringLiteral("The saved game \"%1\" cannot be loaded:\n%2 is missing.")
                                  .arg(name, Native(path))};
    if (!content.result.ok)
        return {std::nullopt, content.result.message};

    const QString damaged = QStringLiteral("The saved game \"%1\" cannot be loaded:\n%2 is damaged.")
                                .arg(name, Native(path));
    const QList<QByteArray> lines = RecordFormat::splitLines(content.data);
    const std::optional<Record> head = lines.isEmpty() ? std::nullopt : RecordFormat::parseLine(lines[0]);
    if (!head || head->size() != 2)
        return {std::nullopt, damaged};
    const auto difficulty = RecordFormat::integerAt(*head, 0, 1, 3);
    const auto levels = RecordFormat::integerAt(*head, 1, 1, LevelCount);
    if (!difficulty || !levels)
        return {std::nullopt, damaged};
    if (*levels == LevelCount) {
        return {std::nullopt,
                QStringLiteral("The saved game \"%1\" has all %2 levels completed: there is no level left to play.")
                    .arg(name)
                    .arg(LevelCount)};
    }
    if (lines.size() < 1 + *levels)
        return {std::nullopt, damaged};

    SavedGame game;
    game.difficulty = static_cast<Difficulty>(*difficulty);
    game.levels = static_cast<qint16>(*levels);
    for (int level = 1; level <= game.levels; ++level) {
        const std::optional<Record> record = RecordFormat::parseLine(lines[level]);
        if (!record || record->size() != 2)
            return {std::nullopt, damaged};
        // Every completed level took at least one try.
        const auto tries = RecordFormat::integerAt(*record, 0, 1, 32767);
        const auto score = RecordFormat::integerAt(*record, 1, 0, 32767);
        if (!tries || !score)
            return {std::nullopt, damaged};
        game.tries[level] = static_cast<qint16>(*tries);
        game.levelScore[level] = static_cast<qint16>(*score);
    }

    m_savedDifficulty = static_cast<qint16>(game.difficulty);
    m_savedLevels = game.levels;
    return {game, QString()};
}

FileResult SavedGames::DeleteGame(const QString &name)
{
    const Table table = readTable();
    setNames(table.names);
    if (!table.result.ok)
        return table.result;

    // The table may have changed since the list was shown; only a name that
    // is still there is taken out, and the count written is always true.
    if (const qsizetype index = table.names.indexOf(name); index >= 0) {
        QStringList names = table.names;
        names.removeAt(index);
        if (const FileResult written = writeTable(names); !written.ok)
            return written;
        setNames(names);
    }

    // A name that could point outside the folder never reaches the disk.
    if (nameProblem(name))
        return {};
    const QString path = gamePath(name);
    QFile file(path);
    if (file.exists() && !file.remove()) {
        return {false, QStringLiteral("The game \"%1\" was taken off the list, but %2 could not be deleted:\n%3.")
                           .arg(name, Native(path), file.errorString())};
    }
    return {};
}

} // namespace zuppix
