// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ReadChecks.h"

#include "game/Game.h"
#include "storage/HighScores.h"
#include "storage/ReactionHistory.h"
#include "storage/RecordFormat.h"
#include "storage/SavedGames.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>

namespace zuppix::ReadChecks {

namespace {

// A non-ASCII game name, so every round trip also goes through UTF-8 file names.
const QString GameName = QStringLiteral("Zoë Ångström");
// A second non-ASCII name, used as the game that FileTable saves beside the names it read and then
// deletes again.
const QString ProbeName = QStringLiteral("Pröbe");

// Percent-encodes at most the first 200 bytes so that any input prints as one readable line,
// leaving space, comma, double quote and hyphen as they are; a 300-byte input shows its first 200
// bytes encoded, then "...".
QString Show(const QByteArray &bytes)
{
    constexpr qsizetype Shown = 200;
    QByteArray shown = bytes.left(Shown).toPercentEncoding(" ,\"-");
    if (bytes.size() > Shown)
        shown += "...";
    return QString::fromLatin1(shown);
}

// The names joined by '|' and shown as UTF-8 bytes, so that two lists can be compared by eye in a
// fault message.
QString Show(const QStringList &names)
{
    return Show(names.join(u'|').toUtf8());
}

// True only when the file opened, was truncated, and every byte of data was written.
bool WriteBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// A file that cannot be opened reads as empty, so a missing file compares equal to empty data.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Starts every input from an empty folder, so no earlier input leaves a trace.
void EmptyFolder(const QString &folder)
{
    // Only files, including hidden and system ones, are removed; subfolders stay.
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}

// The writer changes what the format cannot hold (a quote, a control
// character); that is the only change a round trip may make.
Record Storable(Record record)
{
    // Only string fields go through storableText; every other field kind must come back exactly as
    // it was parsed.
    for (RecordField &field : record) {
        if (field.kind == RecordField::Kind::String)
            field.text = RecordFormat::storableText(field.text);
    }
    return record;
}

QStringList Storable(QStringList names)
{
    for (QString &name : names)
        name = RecordFormat::storableText(name);
    return names;
}

// The three tables in the order Beginner, Intermediate, Master. With storable set, each name is
// passed through storableText as the writer would, so tables held in memory can be compared with
// tables read back from a written file.
std::array<TopTenTable, 3> Tables(const HighScores &scores, bool storable)
{
    std::array<TopTenTable, 3> tables;
    const Difficulty all[] = {Difficulty::Beginner, Difficulty::Intermediate, Difficulty::Master};
    for (int i = 0; i < 3; ++i) {
        tables[i] = scores.table(all[i]);
        if (storable) {
            for (TopTenRow &row : tables[i])
                row.name = RecordFormat::storableText(row.name);
        }
    }
    return tables;
}

} // namespace

// Each split line that parses must have at least one field, format as exactly one CRLF-ended line,
// read back equal to its storable form, and format the same bytes again. Lines that do not parse
// are skipped, because no round trip is claimed for them. An empty result means no fault.
QString RecordLines(const QByteArray &data)
{
    const QList<QByteArray> lines = RecordFormat::splitLines(data);
    // The byte lengths of all lines are summed; after the loop the sum must not exceed the input,
    // so splitting can never invent bytes.
    qsizetype total = 0;
    for (const QByteArray &line : lines) {
        total += line.size();
        if (line.contains('\n'))
            return QStringLiteral("a split line still holds a line end: ") + Show(line);
        const std::optional<Record> record = RecordFormat::parseLine(line);
        if (!record)
            continue;
        if (record->isEmpty())
            return QStringLiteral("a line read as no field at all: ") + Show(line);
        const QByteArray written = RecordFormat::formatLine(*record);
        const QList<QByteArray> writtenLines = RecordFormat::splitLines(written);
        // Writing one record must give one line ending in "\r\n" that splits back into one line,
        // never into a line end inside a field.
        if (!written.endsWith("\r\n") || writtenLines.size() != 1)
            return QStringLiteral("the fields of %1 were written as %2").arg(Show(line), Show(written));
        const std::optional<Record> back = RecordFormat::parseLine(writtenLines[0]);
        if (!back || *back != Storable(*record))
            return QStringLiteral("%1 was written as %2, which reads differently").arg(Show(line), Show(written));
        // Formatting what was read back must give the same bytes, so a second save of an unchanged
        // record changes nothing.
        if (RecordFormat::formatLine(*back) != written)
            return QStringLiteral("%1 writes differently the second time").arg(Show(written));
    }
    if (total > data.size())
        return QStringLiteral("the lines hold more bytes than the file");
    return QString();
}

// A failure's facts, for the report of a check that failed.
QString Why(const FileResult &result)
{
    // The problem is printed as its enum number, beside the path and detail that the FileResult
    // carries.
    return QStringLiteral("problem %1 at %2 (%3)").arg(int(result.problem)).arg(result.path, result.detail);
}

// Puts the fuzzer's bytes in place of the top-ten file, reads it with one HighScores, and writes
// whatever was read, mended or not. A second HighScores must then read the result without mending,
// see the same tables as the first with names in storable form, and write byte-identical output.
QString HighScoresFile(const QString &folder, const QByteArray &data)
{
    EmptyFolder(folder);
    HighScores first(folder);
    if (!WriteBytes(first.filePath(), data))
        return QStringLiteral("cannot set up ") + first.filePath();

    const FileResult read = first.ReadHighScores();
    // A read may fail and mend the tables, but a failure must always say why.
    if (!read.ok && read.problem == FileProblem::None)
        return QStringLiteral("a failed read gave no cause");
    if (const FileResult written = first.WriteHighScores(); !written.ok)
        return QStringLiteral("the tables read could not be written: ") + Why(written);
    const QByteArray bytes = ReadBytes(first.filePath());
    // Whatever the input held, the written file must split into exactly ten lines.
    if (RecordFormat::splitLines(bytes).size() != 10)
        return QStringLiteral("the written file is not ten lines: ") + Show(bytes);

    HighScores second(folder);
    if (const FileResult reread = second.ReadHighScores(); !reread.ok)
        return QStringLiteral("the written file needed mending: ") + Why(reread) + u' ' + Show(bytes);
    if (Tables(second, false) != Tables(first, true))
        return QStringLiteral("the tables read back differently from ") + Show(bytes);
    // A second write of the re-read tables must reproduce the first write's bytes exactly.
    if (const FileResult rewritten = second.WriteHighScores(); !rewritten.ok || ReadBytes(first.filePath()) != bytes)
        return QStringLiteral("the tables write differently the second time");
    return QString();
}

// Puts the fuzzer's bytes in place of the saved-games table. The names that could be read must be
// non-empty and unique, and the count must match. Then a probe game is saved, read back and
// deleted, checking the table at each step.
QString FileTable(const QString &folder, const QByteArray &data)
{
    EmptyFolder(folder);
    SavedGames first(folder);
    if (!WriteBytes(first.tablePath(), data))
        return QStringLiteral("cannot set up ") + first.tablePath();

    // Damage is told with its cause; the names that could be read are listed, each once.
    if (const FileResult read = first.ReadTable(); !read.ok && read.problem == FileProblem::None)
        return QStringLiteral("a damaged table gave no cause");
    const QStringList names = first.fileNames();
    // The count must match the number of names, capped at 32767.
    if (first.fileCount() != std::min<qsizetype>(names.size(), 32767))
        return QStringLiteral("FileCount %1 for %2 names").arg(first.fileCount()).arg(names.size());
    if (names.contains(QString()))
        return QStringLiteral("an empty name was listed");
    if (QSet<QString>(names.begin(), names.end()).size() != names.size())
        return QStringLiteral("a name was listed twice");

    // A small valid state for the probe: level 1 done in one try with 175 points, and level 2 next
    // to play.
    GameState state;
    state.level = 2;
    state.tries[1] = 1;
    state.levelScore[1] = 175;
    const FileResult saved = first.SaveGame(ProbeName, Difficulty::Beginner, state);
    // A table already holding MaxGames names must refuse the save and leave the table file byte
    // for byte as it was.
    if (names.size() >= SavedGames::MaxGames) {
        if (saved.ok || ReadBytes(first.tablePath()) != data)
            return QStringLiteral("a full table took another game");
        return QString();
    }
    if (!saved.ok)
        return QStringLiteral("a game could not be saved beside the names read: ") + Why(saved);
    // The names read, written back: a name already there stays where it was.
    const QStringList expected = Storable(names.contains(ProbeName) ? names : names + QStringList {ProbeName});
    SavedGames second(folder);
    second.ReadTable();
    // The order is checked only when the probe was new; a name that was already listed is not
    // checked for its place here.
    if (!names.contains(ProbeName) && second.fileNames() != expected)
        return QStringLiteral("the table read back as %1, not %2").arg(Show(second.fileNames()), Show(expected));

    if (const FileResult deleted = second.DeleteGame(ProbeName); !deleted.ok)
        return QStringLiteral("the new game could not be deleted: ") + Why(deleted);
    // Deleting must remove the game's own file as well as its entry in the table.
    if (QFile::exists(second.gamePath(ProbeName)))
        return QStringLiteral("the deleted game's file is still there");
    QStringList remaining = expected;
    // removeOne drops only the first match, which is the only one, since the names were checked
    // for duplicates.
    remaining.removeOne(ProbeName);
    SavedGames third(folder);
    third.ReadTable();
    if (third.fileNames() != remaining)
        return QStringLiteral("after the delete the table read as %1, not %2")
            .arg(Show(third.fileNames()), Show(remaining));
    return QString();
}

// Puts the fuzzer's bytes in place of a saved game's file. A refused game only needs a cause. An
// accepted one must be in range, must resume at the right level in a Game, and must save and
// reload unchanged, writing the same bytes a second time.
QString SavedGameFile(const QString &folder, const QByteArray &data)
{
    EmptyFolder(folder);
    SavedGames first(folder);
    if (!WriteBytes(first.gamePath(GameName), data))
        return QStringLiteral("cannot set up ") + first.gamePath(GameName);

    const LoadResult loaded = first.LoadGame(GameName);
    if (!loaded.game)
        return loaded.result.problem == FileProblem::None ? QStringLiteral("a refused game gave no cause") : QString();
    const SavedGame game = *loaded.game;
    if (game.difficulty < Difficulty::Beginner || game.difficulty > Difficulty::Master)
        return QStringLiteral("a game of difficulty %1 was loaded").arg(int(game.difficulty));
    // At least one level must be done, with at least one level left to play.
    if (game.levels < 1 || game.levels >= LevelCount)
        return QStringLiteral("a game of %1 completed levels was loaded").arg(game.levels);
    for (int level = 1; level <= LevelCount; ++level) {
        const bool done = level <= game.levels;
        // A level counts as done exactly when it has a try, and only done levels may carry points.
        // For example, with levels = 2, levels 1 and 2 need tries of at least 1, and level 3 needs
        // fewer than 1 try and 0 points.
        if (done != (game.tries[level] >= 1) || game.levelScore[level] < 0 || (!done && game.levelScore[level] != 0))
            return QStringLiteral("level %1 was loaded with %2 tries and %3 points")
                .arg(level)
                .arg(game.tries[level])
                .arg(game.levelScore[level]);
    }

    // A random source that always gives 0.0 keeps the Game deterministic; only Load and the
    // resulting state matter here.
    Game played([] { return 0.0; });
    played.Load(game.difficulty, game.levels, game.tries, game.levelScore);
    const GameState &state = played.state();
    // After loading n completed levels, play must continue at level n + 1.
    if (state.level != game.levels + 1)
        return QStringLiteral("the loaded game goes on at level %1").arg(state.level);
    if (const FileResult saved = first.SaveGame(GameName, game.difficulty, state); !saved.ok)
        return QStringLiteral("the loaded game could not be saved again: ") + Why(saved);
    const QByteArray bytes = ReadBytes(first.gamePath(GameName));

    SavedGames second(folder);
    const LoadResult reloaded = second.LoadGame(GameName);
    // The reloaded game must equal the first load in every field, not only in the fields the
    // checks above looked at.
    if (!reloaded.game || !(*reloaded.game == game))
        return QStringLiteral("the saved game loads differently: ") + Why(reloaded.result) + u' ' + Show(bytes);
    if (const FileResult resaved = second.SaveGame(GameName, game.difficulty, state);
        !resaved.ok || ReadBytes(first.gamePath(GameName)) != bytes)
        return QStringLiteral("the game saves differently the second time");
    return QString();
}

namespace {

// A record with fixed values inside every range that CurrentHistoryFile checks. Its Presentation
// onset and non-zero refresh set it apart from records read as version 1, which must have neither.
ReactionRecord Probe()
{
    ReactionRecord probe;
    probe.utcSeconds = 1765000000;
    probe.difficulty = Difficulty::Intermediate;
    probe.level = 3;
    probe.target = 2;
    probe.blocks = 3;
    probe.cell = 17;
    probe.reactionMs = 321;
    probe.tryNumber = 2;
    probe.game = 0xC0FFEE;
    probe.refreshMilliHz = 59951;
    probe.onset = game::OnsetSource::Presentation;
    return probe;
}

// Version 1's file, whatever it holds, is read as version 1 before this
// version's and never written: an append goes to the file beside it.
QString OldHistoryFile(const QString &folder, const QByteArray &data)
{
    EmptyFolder(folder);
    const ReactionHistory history(folder);
    if (!WriteBytes(history.oldPath(), data))
        return QStringLiteral("cannot set up ") + history.oldPath();
    // The old file's bytes are parsed directly as version 1, giving the contents that the chained
    // read must reproduce.
    const HistoryContents old = ReactionHistory::Parse(data, HistoryFileReader::DefaultChunk,
                                                       ReactionHistory::OldVersion);
    const ReactionRecord probe = Probe();
    // The append must succeed without keeping anything aside, since it writes to the current file
    // and not the old one.
    if (const FileResult appended = history.Append({probe}); !appended.ok || !appended.kept.isEmpty())
        return QStringLiteral("the append beside version 1's file failed: ") + Why(appended);
    if (ReadBytes(history.oldPath()) != data)
        return QStringLiteral("version 1's file was written to: ") + Show(data);
    const HistoryContents chained = history.Read();
    // A read must return the old records followed by the probe. Damage counts and the cut-short
    // tail must be those of the old file alone, and the header must be this version's, from the
    // new file.
    if (!chained.result.ok || chained.records != old.records + QList<ReactionRecord> {probe}
        || chained.damaged != old.damaged || chained.partialTail != old.partialTail
        || chained.header != HistoryHeader::Ours)
        return QStringLiteral("version 1's file reads differently beside this version's: ") + Show(data);
    // Version 1 records carry no display facts: their refresh must be 0 and their onset taken at
    // the paint.
    for (const ReactionRecord &r : old.records)
        if (r.refreshMilliHz != 0 || r.onset != game::OnsetSource::Paint)
            return QStringLiteral("version 1's file gave a display: ") + Show(data);
    return QString();
}

// Reads the fuzzer's bytes as the current history file and checks several things: the same
// contents come back however the file is read, records stay in range, and records write back
// unchanged. It then appends a probe, with the outcome depending on the header that was found.
QString CurrentHistoryFile(const QString &folder, const QByteArray &data)
{
    EmptyFolder(folder);
    const ReactionHistory history(folder);
    if (!WriteBytes(history.path(), data))
        return QStringLiteral("cannot set up ") + history.path();

    // Read a few bytes at a time, lines cross every boundary of the buffer:
    // what is read must not depend on where they fall.
    const HistoryContents parsed = ReactionHistory::Parse(data);
    // True when a read succeeded and matches the direct parse in records, damage, version, header
    // and tail, and its recordCount equals the number of records.
    const auto same = [&](const HistoryContents &other) {
        return other.result.ok && other.records == parsed.records && other.damaged == parsed.damaged
            && other.version == parsed.version && other.header == parsed.header
            && other.partialTail == parsed.partialTail && other.recordCount == parsed.records.size();
    };
    // Parsing with a 7-byte chunk makes lines cross chunk edges often; the file read and the
    // direct parse must agree.
    if (!same(history.Read()) || !same(ReactionHistory::Parse(data, 7)))
        return QStringLiteral("the file reads differently from its bytes: ") + Show(data);
    for (const ReactionRecord &r : parsed.records) {
        // Every record that was accepted must lie in its field's range: difficulty, level, a
        // target within its level's count, 1 to 5 blocks, a cell on the board, a reaction of at
        // least -1 ms, and a try number of at least 1.
        if (r.difficulty < Difficulty::Beginner || r.difficulty > Difficulty::Master || r.level < 1
            || r.level > LevelCount || r.target < 1 || r.target > TargetsPerLevel(r.level) || r.blocks < 1
            || r.blocks > 5 || r.cell < 1 || r.cell > CellCount || r.reactionMs < -1 || r.tryNumber < 1)
            return QStringLiteral("a record out of range was read from ") + Show(data);
    }

    // What was read writes back as lines that read the same, none damaged.
    QByteArray written = ReactionHistory::HeaderLine();
    for (const ReactionRecord &r : parsed.records)
        written += ReactionHistory::Line(r);
    // A freshly written header plus lines must parse with nothing damaged and no partial tail.
    const HistoryContents back = ReactionHistory::Parse(written);
    if (back.records != parsed.records || back.damaged != 0 || back.partialTail || back.header != HistoryHeader::Ours)
        return QStringLiteral("the records of %1 were written as %2, which reads differently")
            .arg(Show(data), Show(written));

    // An append never rewrites what is there: a newer version's file is left
    // alone, one that does not begin with this version's header is kept
    // aside whole and a new history begins, and this version's own gains
    // whole lines after every byte it had.
    const ReactionRecord probe = Probe();
    const FileResult appended = history.Append({probe});
    const QByteArray after = ReadBytes(history.path());
    // Newer and Damaged headers end the check here; None and Ours go on to the append checks
    // below.
    switch (parsed.header) {
    case HistoryHeader::Newer:
        if (appended.ok || after != data)
            return QStringLiteral("a newer version's file was written to: ") + Show(data);
        return QString();
    case HistoryHeader::Damaged:
        // The original bytes must survive whole in exactly one kept file, and the history must
        // start over as a header plus the probe line only.
        if (!appended.ok || appended.kept.size() != 1 || ReadBytes(appended.kept[0].keptAs) != data
            || after != ReactionHistory::HeaderLine() + ReactionHistory::Line(probe))
            return QStringLiteral("a file without this version's header was not kept aside whole: ") + Show(data);
        return QString();
    case HistoryHeader::None:
    case HistoryHeader::Ours:
        break;
    }
    if (!appended.ok)
        return QStringLiteral("the append failed: ") + Why(appended);
    if (!after.startsWith(data))
        return QStringLiteral("the append changed what was there: ") + Show(data);
    // A cut-short last line is ended first, and read as whatever it then is.
    const QByteArray ended = data.isEmpty() || data.endsWith('\n') ? data : data + "\r\n";
    QList<ReactionRecord> expected = data.isEmpty() ? QList<ReactionRecord>() : ReactionHistory::Parse(ended).records;
    expected.append(probe);
    const HistoryContents reread = history.Read();
    if (reread.records != expected || reread.partialTail)
        return QStringLiteral("after an append %1 read %2 records, not %3")
            .arg(Show(data))
            .arg(reread.records.size())
            .arg(expected.size());
    return QString();
}

} // namespace

// Runs the current-file check first and the version 1 check second, and returns the first fault
// found. Each check empties the folder itself, so neither one's files affect the other.
QString HistoryFile(const QString &folder, const QByteArray &data)
{
    if (const QString failed = CurrentHistoryFile(folder, data); !failed.isEmpty())
        return failed;
    return OldHistoryFile(folder, data);
}

} // namespace zuppix::ReadChecks
