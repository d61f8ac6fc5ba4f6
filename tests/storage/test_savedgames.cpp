// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "game/Game.h"
#include "storage/SavedGames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include "SkipAsked.h"
#include "TestFiles.h"
#include "Why.h"

#ifdef Q_OS_UNIX
#include "FileFaults.h"

#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace zuppix;

// Registering FileProblem as a metatype lets the data tables below hold it in a column, which
// QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(zuppix::FileProblem)

namespace {

// A table whose line for B lost its closing quote.
const QByteArray Damaged = "3\r\n\"A\"\r\n\"B\r\n\"C\"\r\n";

// Text as an editor saving "Unicode" writes it, with or without the byte-order mark.
QByteArray Utf16(const QString &text, bool mark = false)
{
    // Utf16LE writes each character as two bytes, low byte first, so "A" becomes 0x41 0x00; with
    // WriteBom the bytes 0xFF 0xFE come first, and with Default no mark is written.
    QStringEncoder encoder(QStringEncoder::Utf16LE,
                           mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    // Calling the encoder returns the encoded bytes for the whole text in one step.
    return encoder(text);
}

// Counting starts at 1, so Numbered(3) gives "Game 1", "Game 2" and "Game 3", and Numbered(100)
// ends at "Game 100".
QStringList Numbered(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("Game %1").arg(i));
    return names;
}

// The record while `level` is being played: every completed level k took k
// tries, and the level in progress has tries of its own that are not saved.
GameState Playing(int level)
{
    // Tries and scores are indexed by level number from 1, so index 0 is never set here.
    GameState state;
    state.level = static_cast<qint16>(level);
    // Playing(3) gives tries[1] = 1 and tries[2] = 2, with scores ScoreFor(1, 1) and ScoreFor(2,
    // 2), which the saves below expect as 175 and 340.
    for (int k = 1; k < level; ++k) {
        state.tries[k] = static_cast<qint16>(k);
        state.levelScore[k] = ScoreFor(k, k);
    }
    // Playing(16) builds a won game whose level lies past LevelCount, so this guard skips the
    // in-progress tries for that level.
    if (level <= LevelCount)
        state.tries[level] = 7;
    return state;
}

// A data folder inside a scratch folder, so that an escape would be seen.
struct Folder {
    // root is declared before data, so it is built first and data may use its path in its
    // initializer.
    QTemporaryDir root;
    // The data folder sits one level inside the scratch folder, so a file written through "../"
    // lands in root, where the snapshots see it.
    QString data = root.filePath("data");
    // Creates the data folder before any SavedGames is pointed at it.
    Folder() { QDir().mkpath(data); }
    // Joins a bare file name onto the data folder, for files the tests name directly, such as
    // "B.dat".
    QString file(const QString &name) const { return QDir(data).filePath(name); }
};

} // namespace

// Each slot builds its own Folder and SavedGames, writes the table and game files as raw bytes,
// runs one operation, and then checks the exact bytes left on disk.
class TestSavedGames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The table must grow only by a new name, at the end, with a true count; the game file always follows the game.
    void saveWritesGameFileAndTable_data()
    {
        // QByteArray() is null while QByteArray("") is empty but not null, so a null row writes no
        // table and an empty row writes a zero-byte file.
        QTest::addColumn<QByteArray>("table"); // null: no table yet
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("first save, no table") << QByteArray() << "Alpha" << TableBytes({"Alpha"});
        QTest::newRow("first save, count 0") << QByteArray("0\r\n") << "Alpha" << TableBytes({"Alpha"});
        QTest::newRow("new name goes last")
            << TableBytes({"A", "B", "C"}) << "Delta" << TableBytes({"A", "B", "C", "Delta"});
        // This table uses lone LF ends and has no final line end; because B is already listed,
        // saving leaves these bytes untouched rather than rewriting them with CR LF.
        QTest::newRow("listed name leaves the table as it is")
            << QByteArray("3\n\"A\"\n\"B\"\n\"C\"") << "B" << QByteArray("3\n\"A\"\n\"B\"\n\"C\"");
        QTest::newRow("case makes a new name") << TableBytes({"alpha"}) << "Alpha" << TableBytes({"alpha", "Alpha"});
        // The count line says 7 where one name stands, so the rewritten table counts the two real
        // names.
        QTest::newRow("wrong count is corrected") << QByteArray("7\r\n\"A\"\r\n") << "B" << TableBytes({"A", "B"});
        // replace() changes only the count line: every other "99" is followed by a closing quote,
        // so "Game 99" never matches "99\r\n".
        QTest::newRow("count 101 but 99 names") << TableBytes(Numbered(99)).replace("99\r\n", "101\r\n") << "Last"
                                                << TableBytes(Numbered(99) + QStringList {"Last"});
    }
    void saveWritesGameFileAndTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        Folder folder;
        // SavedGames keeps the table path, game paths and the last saved or loaded difficulty and
        // levels for one data folder.
        SavedGames games(folder.data);
        if (!table.isNull())
            WriteRaw(games.tablePath(), table);
        // B.dat is written in every row, so a row saving as B replaces a file that is already
        // there.
        WriteRaw(games.gamePath("B"), "1,1\r\n9,100\r\n"); // an older game under one of the names

        // Playing(3) means two completed levels, which is what the game file should record.
        const FileResult result = games.SaveGame(name, Difficulty::Master, Playing(3));
        QVERIFY2(result.ok, qPrintable(Why(result)));
        QCOMPARE(ReadAll(games.tablePath()), expected);
        // The first line holds difficulty 3 and the count of 2 completed levels; each following
        // line holds one level's tries and score.
        QCOMPARE(ReadAll(games.gamePath(name)), QByteArray("3,2\r\n1,175\r\n2,340\r\n"));
        // Master is stored as 3; the tests below show Intermediate as 2 and Beginner as 1.
        QCOMPARE(games.savedDifficulty(), qint16(3));
        QCOMPARE(games.savedLevels(), qint16(2));
        QVERIFY(games.fileNames().contains(name));
        // The count and the list must agree after a save, whatever count the old table claimed.
        QCOMPARE(games.fileCount(), games.fileNames().size());
    }

    // Saving mid-level must store only the completed levels, and loading must restart at the first open level.
    void saveAndLoadKeepCompletedLevelsOnly()
    {
        Folder folder;
        SavedGames games(folder.data);
        QVERIFY(games.SaveGame("Mid", Difficulty::Intermediate, Playing(5)).ok);
        // Playing(5) has four completed levels, so four level lines follow "2,4", and the 7 tries
        // on level 5 are dropped.
        QCOMPARE(ReadAll(games.gamePath("Mid")), QByteArray("2,4\r\n1,175\r\n2,340\r\n3,495\r\n4,640\r\n"));

        // A second SavedGames on the same folder has nothing in memory, so the load below has to
        // come from the file alone.
        SavedGames later(folder.data);
        const LoadResult loaded = later.LoadGame("Mid");
        QVERIFY2(loaded.game, qPrintable(Why(loaded.result)));
        QCOMPARE(loaded.game->difficulty, Difficulty::Intermediate);
        QCOMPARE(loaded.game->levels, qint16(4));
        QCOMPARE(later.savedDifficulty(), qint16(2));
        QCOMPARE(later.savedLevels(), qint16(4));

        // The Game is built with a function that always returns 0.0.
        Game game([] { return 0.0; });
        // Loading an eight-level game first fills tries and scores up to level 8, so the next Load
        // must clear them rather than keep them.
        game.Load(Difficulty::Master, 8, Playing(9).tries, Playing(9).levelScore); // a game in progress
        game.Load(loaded.game->difficulty, loaded.game->levels, loaded.game->tries, loaded.game->levelScore);
        const GameState &state = game.state();
        // Four completed levels put both play and restart at level 5, one past the last saved
        // level.
        QCOMPARE(state.level, qint16(5));
        QCOMPARE(state.restartLevel, qint16(5));
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(state.tries[k], qint16(k));
            QCOMPARE(state.levelScore[k], ScoreFor(k, k));
        }
        // Levels 5 to LevelCount must all be zero again, including levels 5 to 8 that the first
        // Load had filled.
        for (int k = 5; k <= LevelCount; ++k) {
            QCOMPARE(state.tries[k], qint16(0));
            QCOMPARE(state.levelScore[k], qint16(0));
        }
    }

    // The limit is checked before any name, so even a listed name is refused and nothing changes.
    void fullTableRefusesEveryName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("listed name") << "Game 42";
        QTest::newRow("new name") << "Brand new";
        // Even a name that the name check would refuse gets TableFull here, because the limit is
        // checked before the name.
        QTest::newRow("unsafe name") << "a/b";
    }
    void fullTableRefusesEveryName()
    {
        QFETCH(QString, name);
        Folder folder;
        SavedGames games(folder.data);
        // Exactly 100 names puts the table at its limit.
        WriteRaw(games.tablePath(), TableBytes(Numbered(100)));
        WriteRaw(games.gamePath("Game 42"), "1,1\r\n1,175\r\n");
        // The snapshot covers the scratch root as well as the data folder, so a file written
        // outside the data folder would also show as a change.
        const auto before = FolderSnapshot(folder.root.path());

        const FileResult result = games.SaveGame(name, Difficulty::Beginner, Playing(4));
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::TableFull);
        QCOMPARE(FolderSnapshot(folder.root.path()), before);
        // The count stays at 100 because nothing was added.
        QCOMPARE(games.fileCount(), qint16(100));
    }

    // The Save Game guard, and the same guard at save time when the game was won meanwhile.
    void saveNeedsAGameInProgress_data()
    {
        QTest::addColumn<int>("level");
        // None marks a row where saving is allowed; SaveCommandProblem itself returns an empty
        // optional in that case.
        QTest::addColumn<FileProblem>("problem"); // None: saving is allowed
        // At level 1 no level has been completed, so there is nothing to save.
        QTest::newRow("level 1") << 1 << FileProblem::NoLevelDone;
        QTest::newRow("level 2") << 2 << FileProblem::None;
        QTest::newRow("level 15") << 15 << FileProblem::None;
        // Level 16 is a won game; SaveGame applies the same refusal even if the Save command was
        // allowed earlier.
        QTest::newRow("won game") << 16 << FileProblem::GameComplete;
    }
    void saveNeedsAGameInProgress()
    {
        QFETCH(int, level);
        QFETCH(FileProblem, problem);
        // value_or turns an empty optional into None, so a single column holds both outcomes.
        QCOMPARE(SavedGames::SaveCommandProblem(static_cast<qint16>(level)).value_or(FileProblem::None), problem);

        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A"}));
        const auto before = FolderSnapshot(folder.root.path());
        const FileResult result = games.SaveGame("B", Difficulty::Beginner, Playing(level));
        QCOMPARE(result.ok, problem == FileProblem::None);
        if (problem != FileProblem::None) {
            QCOMPARE(result.problem, problem);
            // A refused save must leave the folder byte for byte as it was.
            QCOMPARE(FolderSnapshot(folder.root.path()), before);
        } else {
            // An allowed save adds B after A.
            QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A", "B"}));
        }
    }

    // A name must never reach outside the folder, hit a device or overwrite the game's own files.
    void unsafeNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileProblem>("problem");
        // Every row marked forbidden carries a character that is a path separator, a drive colon
        // or a wildcard on some system.
        const FileProblem forbidden = FileProblem::NameForbidden;
        QTest::newRow("empty") << "" << FileProblem::NameEmpty;
        QTest::newRow("parent path") << "../outside" << forbidden;
        QTest::newRow("slash") << "a/b" << forbidden;
        QTest::newRow("backslash") << "a\\b" << forbidden;
        QTest::newRow("absolute") << "/tmp/x" << forbidden;
        QTest::newRow("colon") << "C:game" << forbidden;
        QTest::newRow("star") << "a*" << forbidden;
        QTest::newRow("question mark") << "a?" << forbidden;
        QTest::newRow("double quote") << "say \"hi\"" << forbidden;
        QTest::newRow("angle brackets") << "<a>" << forbidden;
        QTest::newRow("bar") << "a|b" << forbidden;
        // Control characters get their own problem, apart from the forbidden printable characters.
        QTest::newRow("tab") << "a\tb" << FileProblem::NameControl;
        QTest::newRow("line break") << "a\nb" << FileProblem::NameControl;
        // The game's own file names are matched without the ".dat" and regardless of case, as the
        // REACTIONS row shows.
        QTest::newRow("the table itself") << "filetable" << FileProblem::NameOwnFile;
        QTest::newRow("the high scores") << "highscores" << FileProblem::NameOwnFile;
        QTest::newRow("the reaction history") << "Reactions" << FileProblem::NameOwnFile;
        QTest::newRow("the reaction history in capitals") << "REACTIONS" << FileProblem::NameOwnFile;
        QTest::newRow("device") << "CON" << FileProblem::NameDevice;
        // A device name is refused even with an extension after it; "CONSOLE" is accepted below
        // because it is longer than the device name.
        QTest::newRow("device with extension") << "com1.old" << FileProblem::NameDevice;
        // 252 characters is one more than the longest accepted name, which has 251 below.
        QTest::newRow("too long") << QString(252, u'x') << FileProblem::NameTooLong;
        // Each "é" takes two bytes in UTF-8, so 126 of them make 252 bytes; the length limit is
        // therefore counted in UTF-8 bytes, not in characters.
        QTest::newRow("too long in UTF-8") << QString(126, u'é') << FileProblem::NameTooLong;
    }
    void unsafeNamesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(FileProblem, problem);
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A"}));
        const auto before = FolderSnapshot(folder.root.path());

        // The static check must give the same problem that SaveGame reports.
        QCOMPARE(SavedGames::NameProblem(name), problem);
        const FileResult result = games.SaveGame(name, Difficulty::Beginner, Playing(3));
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, problem);
        // The refusal carries the name as typed, for the message.
        QCOMPARE(result.name, name);
        QCOMPARE(FolderSnapshot(folder.root.path()), before);
        // A refused name must not load either, even if a file could stand under it.
        QVERIFY(!games.LoadGame(name).game);
    }

    // Ordinary names, dots, spaces and letters beyond ASCII included, must
    // still save: ".dat" always follows, so a name's ends need no care.
    void plainNamesAreAccepted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spaces inside") << "My game 2";
        QTest::newRow("dot inside") << "v1.2";
        QTest::newRow("accents") << QStringLiteral("Zoë's game");
        QTest::newRow("one letter") << "x";
        QTest::newRow("device-like but longer") << "CONSOLE";
        QTest::newRow("leading space") << " Bob";
        QTest::newRow("trailing space") << "game ";
        QTest::newRow("leading dot") << ".hidden";
        QTest::newRow("trailing dot") << "Game.";
        // "." and ".." only become "..dat" and "...dat", which are plain file names inside the
        // folder.
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        // 251 single-byte characters is the longest accepted name.
        QTest::newRow("longest") << QString(251, u'x');
        // No file of the game's ends in these with ".dat" after them.
        QTest::newRow("the program's name") << "Zuppix";
        // "Zuppix.lock" becomes "Zuppix.lock.dat", which is not the lock itself.
        QTest::newRow("the lock's name") << "Zuppix.lock";
        QTest::newRow("an own file's whole name") << "Reactions.dat";
    }
    void plainNamesAreAccepted()
    {
        QFETCH(QString, name);
        Folder folder;
        SavedGames games(folder.data);
        QCOMPARE(SavedGames::NameProblem(name), std::nullopt);
        QVERIFY(games.SaveGame(name, Difficulty::Beginner, Playing(2)).ok);
        // Beginner with one completed level writes "1,1", followed by that level's tries 1 and
        // score 175.
        QCOMPARE(ReadAll(folder.file(name + ".dat")), QByteArray("1,1\r\n1,175\r\n"));
        // The first save creates a table that lists just this name.
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({name}));
    }

    // Load Game opens the window only when the table lists a game.
    void loadCommandNeedsASavedGame_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<bool>("refused");
        QTest::newRow("no table") << QByteArray() << true;
        // A zero-byte table file is treated the same as no table at all.
        QTest::newRow("empty table file") << QByteArray("") << true;
        QTest::newRow("count 0") << QByteArray("0\r\n") << true;
        // A count with no names after it lists no game, so a count alone never opens the window.
        QTest::newRow("count without names") << QByteArray("2\r\n") << true;
        QTest::newRow("one game") << TableBytes({"A"}) << false;
    }
    void loadCommandNeedsASavedGame()
    {
        QFETCH(QByteArray, table);
        QFETCH(bool, refused);
        Folder folder;
        SavedGames games(folder.data);
        if (!table.isNull())
            WriteRaw(games.tablePath(), table);
        // LoadCommandProblem reports its refusal as a FileResult rather than a plain flag.
        const FileResult problem = games.LoadCommandProblem();
        QCOMPARE(!problem.ok, refused);
        if (refused)
            QCOMPARE(problem.problem, FileProblem::NoSavedGames);
        // Checking the command must not create or rewrite the table.
        QVERIFY(!QFile::exists(games.tablePath()) || ReadAll(games.tablePath()) == table);
    }

    // The table lists what is really there, each name once; a line that
    // cannot be read is told about, naming the file.
    void tableReading_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("ok");
        QTest::newRow("missing") << QByteArray() << QStringList() << true;
        QTest::newRow("empty") << QByteArray("") << QStringList() << true;
        QTest::newRow("count only") << QByteArray("0\r\n") << QStringList() << true;
        // A count that is too small does not cut the list short; every readable name is kept and
        // ok stays true.
        QTest::newRow("count too small") << QByteArray("1\r\n\"A\"\r\n\"B\"\r\n") << QStringList({"A", "B"}) << true;
        QTest::newRow("count too large") << QByteArray("150\r\n\"A\"\r\n") << QStringList({"A"}) << true;
        // Reading keeps all 120 names even though only 100 may be saved.
        QTest::newRow("more than 100 names") << TableBytes(Numbered(120)) << Numbered(120) << true;
        QTest::newRow("LF, last end missing") << QByteArray("2\n\"A\"\n\"B\"") << QStringList({"A", "B"}) << true;
        QTest::newRow("CR only") << QByteArray("2\r\"A\"\r\"B\"\r") << QStringList({"A", "B"}) << true;
        QTest::newRow("mixed line ends, blank lines")
            << QByteArray("3\r\"A\"\n\n\"B\"\r\n\r\n\"C\"") << QStringList({"A", "B", "C"}) << true;
        // With its mark the UTF-16 table decodes, and "Zoë" comes back intact.
        QTest::newRow("UTF-16 with its mark") << Utf16(QStringLiteral("2\r\n\"Zoë\"\r\n\"B\"\r\n"), true)
                                              << QStringList({QStringLiteral("Zoë"), "B"}) << true;
        // A repeated name is kept once, in the place where it first appears.
        QTest::newRow("name listed twice") << TableBytes({"A", "B", "A"}) << QStringList({"A", "B"}) << true;
        // The line for B lost its closing quote, so only that line is dropped; the rest still
        // load, but ok turns false.
        QTest::newRow("one bad line") << QByteArray("3\r\n\"A\"\r\n\"B\r\n\"C\"\r\n") << QStringList({"A", "C"})
                                      << false;
        // A bare word, an empty string, a lone number and a line of two fields are each refused as
        // names, leaving A and C.
        QTest::newRow("junk lines") << QByteArray("3\r\n\"A\"\r\nrubbish\r\n\"\"\r\n5\r\n\"B\",2\r\n\"C\"\r\n")
                                    << QStringList({"A", "C"}) << false;
        // Without its mark, UTF-16 bytes do not read as records, so no name comes out and ok is
        // false.
        QTest::newRow("UTF-16 without its mark") << Utf16("2\r\n\"A\"\r\n") << QStringList() << false;
    }
    void tableReading()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, names);
        QFETCH(bool, ok);
        Folder folder;
        SavedGames games(folder.data);
        if (!table.isNull())
            WriteRaw(games.tablePath(), table);
        // ReadTable reports problems but keeps whatever names it could read.
        const FileResult read = games.ReadTable();
        QCOMPARE(read.ok, ok);
        if (!ok)
            QCOMPARE(read.path, games.tablePath());
        QCOMPARE(games.fileNames(), names);
        QCOMPARE(games.fileCount(), names.size());
        // Load Game tells of a table it cannot read rather than of no games.
        const FileResult problem = games.LoadCommandProblem();
        // When nothing could be read, the problem from reading is reported rather than
        // NoSavedGames.
        if (!ok && names.isEmpty())
            QCOMPARE(problem.problem, read.problem);
        // Reading the table never rewrites it, whatever it held.
        QCOMPARE(ReadAll(games.tablePath()), table);
    }

    // Every fault in a game file must be caught before anything is handed over or changed.
    void gameFiles_data()
    {
        QTest::addColumn<QByteArray>("file");     // null: no file
        QTest::addColumn<FileProblem>("problem"); // None: loads
        // Beginner with two completed levels; the checks below read level 2's tries 2 and score
        // 340.
        QTest::newRow("sound") << QByteArray("1,2\r\n1,175\r\n2,340\r\n") << FileProblem::None;
        // Trailing blank lines and LF ends still load.
        QTest::newRow("LF, last end missing, trailing lines")
            << QByteArray("1,2\n1,175\n2,340\n\n") << FileProblem::None;
        QTest::newRow("missing") << QByteArray() << FileProblem::GameMissing;
        QTest::newRow("empty") << QByteArray("") << FileProblem::GameDamaged;
        QTest::newRow("difficulty 0") << QByteArray("0,1\r\n1,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("difficulty 4") << QByteArray("4,1\r\n1,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("no level completed") << QByteArray("1,0\r\n") << FileProblem::GameDamaged;
        // Sixteen level lines is more than the game has.
        QTest::newRow("16 levels") << QByteArray("1,16\r\n") + QByteArray("1,175\r\n").repeated(16)
                                   << FileProblem::GameDamaged;
        // A file with all 15 levels completed is well formed, but it is a finished game and is
        // refused as such.
        QTest::newRow("all 15 levels") << QByteArray("1,15\r\n") + QByteArray("1,175\r\n").repeated(15)
                                       << FileProblem::GameAllDone;
        // The header promises three levels but only two level lines follow.
        QTest::newRow("a level line missing") << QByteArray("1,3\r\n1,175\r\n2,340\r\n") << FileProblem::GameDamaged;
        QTest::newRow("no tries") << QByteArray("1,1\r\n0,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("negative tries") << QByteArray("1,1\r\n-1,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("negative score") << QByteArray("1,1\r\n1,-5\r\n") << FileProblem::GameDamaged;
        // 40000 is beyond the 16-bit maximum of 32767, so it must be refused rather than wrapped.
        QTest::newRow("score beyond 16 bits") << QByteArray("1,1\r\n1,40000\r\n") << FileProblem::GameDamaged;
        QTest::newRow("tries beyond 16 bits") << QByteArray("1,1\r\n40000,100\r\n") << FileProblem::GameDamaged;
        QTest::newRow("string for a number") << QByteArray("1,1\r\n\"1\",175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("three fields") << QByteArray("1,1,1\r\n1,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("one field") << QByteArray("1\r\n1,175\r\n") << FileProblem::GameDamaged;
        QTest::newRow("broken level line") << QByteArray("1,2\r\n1,175\r\n2,3x0\r\n") << FileProblem::GameDamaged;
        // Any line after the promised levels makes the file damaged, not something to ignore.
        QTest::newRow("more after the levels")
            << QByteArray("1,2\r\n1,175\r\n2,340\r\nmy notes\r\n") << FileProblem::GameDamaged;
    }
    void gameFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(FileProblem, problem);
        Folder folder;
        SavedGames games(folder.data);
        // Earlier is loaded first so that savedDifficulty and savedLevels hold 3 and 1 before the
        // test game is tried.
        WriteRaw(games.tablePath(), TableBytes({"Earlier", "Test"}));
        WriteRaw(games.gamePath("Earlier"), "3,1\r\n1,175\r\n");
        if (!file.isNull())
            WriteRaw(games.gamePath("Test"), file);
        QVERIFY(games.LoadGame("Earlier").game);

        const LoadResult loaded = games.LoadGame("Test");
        if (problem == FileProblem::None) {
            QVERIFY2(loaded.game, qPrintable(Why(loaded.result)));
            QCOMPARE(loaded.game->difficulty, Difficulty::Beginner);
            QCOMPARE(loaded.game->levels, qint16(2));
            QCOMPARE(loaded.game->tries[2], qint16(2));
            QCOMPARE(loaded.game->levelScore[2], qint16(340));
            return;
        }
        QVERIFY(!loaded.game);
        QCOMPARE(loaded.result.problem, problem);
        QCOMPARE(loaded.result.name, QStringLiteral("Test"));
        // A failed load must leave the values from the earlier game untouched.
        QCOMPARE(games.savedDifficulty(), qint16(3));
        QCOMPARE(games.savedLevels(), qint16(1));
    }

    // Only the chosen game goes; the others keep their order and their files.
    void deleteSecondOfThree()
    {
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A", "B", "C"}));
        for (const char *name : {"A", "B", "C"})
            WriteRaw(games.gamePath(name), "1,1\r\n1,175\r\n");
        // Deleting B removes it from the table and removes its file.
        QVERIFY(games.DeleteGame("B").ok);
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A", "C"}));
        QCOMPARE(games.fileNames(), QStringList({"A", "C"}));
        QCOMPARE(games.fileCount(), qint16(2));
        QVERIFY(!QFile::exists(games.gamePath("B")));
        QVERIFY(QFile::exists(games.gamePath("A")));
        QVERIFY(QFile::exists(games.gamePath("C")));
    }

    // A table changed behind the window's back must stay consistent, and nothing outside the folder goes.
    void deleteCopesWithAChangedTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("name no longer listed") << TableBytes({"A", "C"}) << "B" << TableBytes({"A", "C"});
        // A listed game whose file is gone still comes off the table, and the delete counts as a
        // success.
        QTest::newRow("game file already gone") << TableBytes({"A", "Gone", "C"}) << "Gone" << TableBytes({"A", "C"});
        // The claimed count of 9 does not matter; the rewritten table counts what is left.
        QTest::newRow("count disagreed") << QByteArray("9\r\n\"A\"\r\n\"B\"\r\n") << "A" << TableBytes({"B"});
        // The listed name leads to root/outside.dat, one level up; the delete takes it off the
        // table but must leave that file alone.
        QTest::newRow("listed name pointing outside")
            << TableBytes({"A", "../outside"}) << "../outside" << TableBytes({"A"});
        QTest::newRow("last game") << TableBytes({"B"}) << "B" << TableBytes({});
        // Both listings of A go with a single delete.
        QTest::newRow("name listed twice") << TableBytes({"A", "B", "A"}) << "A" << TableBytes({"B"});
    }
    void deleteCopesWithAChangedTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), table);
        WriteRaw(games.gamePath("A"), "1,1\r\n1,175\r\n");
        WriteRaw(games.gamePath("B"), "1,1\r\n1,175\r\n");
        // This file is exactly what "../outside" would reach from the data folder.
        WriteRaw(folder.root.filePath("outside.dat"), "keep");

        QVERIFY(games.DeleteGame(name).ok);
        QCOMPARE(ReadAll(games.tablePath()), expected);
        QCOMPARE(games.fileCount(), games.fileNames().size());
        // The exemption is for names starting with "..", whose path lies outside the folder and
        // must not be deleted.
        QVERIFY(!QFile::exists(games.gamePath(name)) || name.startsWith(".."));
        QCOMPARE(ReadAll(folder.root.filePath("outside.dat")), QByteArray("keep"));
        // The file for A goes only when A itself is the name deleted.
        QVERIFY(QFile::exists(games.gamePath("A")) || name == "A");
    }

    // A game file that cannot be written must leave the table as it was and be reported.
    void failedGameFileWriteChangesNothing()
    {
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A"}));
        // A folder at B.dat cannot be opened as a file, so writing the game file fails.
        QVERIFY(QDir().mkpath(games.gamePath("B"))); // a folder where the file should go
        const auto before = FolderSnapshot(folder.root.path());

        const FileResult result = games.SaveGame("B", Difficulty::Beginner, Playing(3));
        QVERIFY(!result.ok);
        // The failure names the game file, not the table.
        QCOMPARE(result.path, games.gamePath("B"));
        QCOMPARE(FolderSnapshot(folder.root.path()), before);
    }

    // A save that fails at the table leaves every file as it was: no new
    // game file, and an unlisted one already on disk keeps its bytes.
    void failedTableWriteChangesNoFile_data()
    {
        QTest::addColumn<QByteArray>("unlisted"); // null: no file under the name yet
        QTest::newRow("new name") << QByteArray();
        QTest::newRow("unlisted game file on disk") << QByteArray("1,1\r\n9,100\r\n");
    }
    void failedTableWriteChangesNoFile()
    {
        QFETCH(QByteArray, unlisted);
#ifndef Q_OS_UNIX
        QSKIP("Needs a limit on the size of the files written");
#else
        Folder folder;
        SavedGames games(folder.data);
        // Thirty names make the table far larger than the game file it is saved with.
        WriteRaw(games.tablePath(), TableBytes(Numbered(30)));
        if (!unlisted.isNull())
            WriteRaw(games.gamePath("B"), unlisted);
        const auto before = FolderSnapshot(folder.root.path());
        FileResult result;
        {
            // Room for the game file, none for the longer table.
            const faults::FullDisk full(200);
            result = games.SaveGame("B", Difficulty::Beginner, Playing(3));
        }
        QVERIFY(!result.ok);
        // The failure names the table, and the snapshot shows that the game file written earlier
        // in the save has been taken back.
        QCOMPARE(result.path, games.tablePath());
        QCOMPARE(FolderSnapshot(folder.root.path()), before);
#endif
    }

    // A table that could not all be read is kept aside, beside itself, before
    // anything replaces it; no game file goes because its name was lost.
    void damagedTableIsKeptAside_data()
    {
        QTest::addColumn<bool>("save"); // else delete
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("save a new game") << true << "New" << TableBytes({"A", "C", "New"});
        // A is already listed, so the damaged table is not rewritten and no copy of it is kept
        // aside.
        QTest::newRow("save a listed game") << true << "A" << Damaged;
        // Its game is on disk: kept aside as unlisted before the new one takes its place.
        QTest::newRow("save under the name that was lost") << true << "B" << TableBytes({"A", "C", "B"});
        QTest::newRow("delete a listed game") << false << "A" << TableBytes({"C"});
        // B was lost from the list, so deleting it finds nothing to remove and leaves both the
        // table and B.dat.
        QTest::newRow("delete the name that was lost") << false << "B" << Damaged;
    }
    void damagedTableIsKeptAside()
    {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QFETCH(QByteArray, expected);
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), Damaged);
        for (const char *game : {"A", "B", "C"})
            WriteRaw(games.gamePath(game), "1,1\r\n1,175\r\n");
        // An older kept copy already holds ".damaged", so this one must take the next free name,
        // "-2".
        WriteRaw(games.tablePath() + ".damaged", "an earlier one");

        const FileResult read = games.ReadTable();
        QVERIFY(!read.ok);
        QCOMPARE(read.problem, FileProblem::TableMended);
        // The read reports both that the table was mended and where its copy went.
        QCOMPARE(read.keptAs, games.tablePath() + ".damaged-2");
        QCOMPARE(games.fileNames(), QStringList({"A", "C"}));

        const FileResult result = save ? games.SaveGame(name, Difficulty::Beginner, Playing(3))
                                       : games.DeleteGame(name);
        QVERIFY2(result.ok, qPrintable(Why(result)));
        QCOMPARE(ReadAll(games.tablePath()), expected);
        QCOMPARE(ReadAll(games.tablePath() + ".damaged"), QByteArray("an earlier one"));
        // The "-2" copy holds the damaged bytes only in rows where the table was rewritten.
        QCOMPARE(ReadAll(games.tablePath() + ".damaged-2"), expected == Damaged ? QByteArray() : Damaged);
        // B.dat survives every row: it is moved aside and replaced when B is saved, and left alone
        // otherwise.
        QVERIFY(QFile::exists(games.gamePath("B")));
        QCOMPARE(QFile::exists(games.gamePath(name)), save || name == QStringLiteral("B"));
        const bool lostGameKept = save && name == QStringLiteral("B");
        // ".unlisted" holds the old B game only when a new save under B has replaced it.
        QCOMPARE(ReadAll(games.gamePath("B") + ".unlisted"),
                 lostGameKept ? QByteArray("1,1\r\n1,175\r\n") : QByteArray());
    }

    // A save replaces an old file under the name as it stands only when it is
    // a listed game that reads; anything else there is kept aside first, and
    // the result says where.
    void oldFileUnderTheNameIsKeptAside_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QByteArray>("old"); // null: no file
        QTest::addColumn<QString>("keptAs"); // empty: nothing kept
        QTest::addColumn<int>("why");
        // An Intermediate game with one completed level that loads cleanly.
        const QByteArray game = "2,1\r\n1,175\r\n";
        const QByteArray text = "Notes of mine, not a game.\n";
        const int unlisted = int(KeptFile::Why::Unlisted);
        const int damaged = int(KeptFile::Why::Damaged);
        QTest::newRow("new name, no file") << false << QByteArray() << "" << 0;
        QTest::newRow("listed game") << true << game << "" << 0;
        // A readable game that the table does not list is kept aside as unlisted, not as damaged.
        QTest::newRow("unlisted game") << false << game << "B.dat.unlisted" << unlisted;
        QTest::newRow("listed name, text file") << true << text << "B.dat.damaged" << damaged;
        // Text that does not read as a game is kept aside as damaged, whether or not its name is
        // listed.
        QTest::newRow("unlisted text file") << false << text << "B.dat.damaged" << damaged;
        QTest::newRow("listed name, damaged game")
            << true << QByteArray("2,3\r\n1,175\r\n") << "B.dat.damaged" << damaged;
    }
    void oldFileUnderTheNameIsKeptAside()
    {
        QFETCH(bool, listed);
        QFETCH(QByteArray, old);
        QFETCH(QString, keptAs);
        QFETCH(int, why);
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes(listed ? QStringList {"A", "B"} : QStringList {"A"}));
        if (!old.isNull())
            WriteRaw(games.gamePath("B"), old);

        const FileResult result = games.SaveGame("B", Difficulty::Beginner, Playing(3));
        QVERIFY2(result.ok, qPrintable(Why(result)));
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A", "B"}));
        // Whatever stood under the name before, the new file loads.
        QVERIFY(games.LoadGame("B").game);
        if (keptAs.isEmpty()) {
            QCOMPARE(result.kept, QList<KeptFile> {});
            // Where nothing was kept aside, only the new game and the table remain in the data
            // folder.
            QCOMPARE(QDir(folder.data).entryList(QDir::Files), QStringList({"B.dat", "filetable.dat"}));
            return;
        }
        // Each KeptFile gives the original path, where it was moved and why.
        QCOMPARE(result.kept, (QList<KeptFile> {{games.gamePath("B"), folder.file(keptAs), KeptFile::Why(why)}}));
        // The kept copy holds exactly the old bytes.
        QCOMPARE(ReadAll(folder.file(keptAs)), old);
    }

    // A listed name loads and deletes whatever its ends look like, as long
    // as its file is a game file inside the folder; deleting it never leaves
    // the file behind.
    void listedNamesLoadAndDelete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("onDisk"); // a file can stand under the name
        QTest::addColumn<bool>("loads");
        QTest::newRow("leading space") << " Bob" << true << true;
        QTest::newRow("trailing dot") << "Game." << true << true;
        // ".." becomes "...dat", a file inside the folder, so it loads and deletes like any other
        // name.
        QTest::newRow("dot dot") << ".." << true << true;
#ifdef Q_OS_WIN
        // A stream of file "a" and the console: no game file can be there.
        const bool fileName = false;
#else
        // Off Windows, a colon and a device name are ordinary characters in a file name, so these
        // names can have game files.
        const bool fileName = true;
#endif
        QTest::newRow("colon, listed by hand") << "a:b" << fileName << fileName;
        QTest::newRow("device name, listed by hand") << "CON" << fileName << fileName;
        // A listed name that leads to one of the game's own files never loads, and deleting it
        // leaves the file in place.
        QTest::newRow("the game's own scores") << "HighScores" << true << false;
        QTest::newRow("the reaction history, another case") << "reactions" << true << false;
    }
    void listedNamesLoadAndDelete()
    {
        QFETCH(QString, name);
        QFETCH(bool, onDisk);
        QFETCH(bool, loads);
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A", name}));
        WriteRaw(games.gamePath("A"), "1,1\r\n1,175\r\n");
        if (onDisk)
            WriteRaw(games.gamePath(name), "2,1\r\n1,175\r\n");

        const LoadResult loaded = games.LoadGame(name);
        QCOMPARE(bool(loaded.game), loads);
        QVERIFY(loads || loaded.result.name == name);
        QVERIFY(games.DeleteGame(name).ok);
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A"}));
        // The game's own file is never taken for a saved game.
        if (onDisk)
            QCOMPARE(QFile::exists(games.gamePath(name)), !loads);
    }

    // A name the system takes for one of the game's own files, whatever it
    // looks like, is no game: nothing is saved over the file, nothing of it
    // is loaded, and deleting the name takes it off the list and leaves the file.
    void namesLeadingToOwnFilesAreRefused_data()
    {
        QTest::addColumn<QString>("how");
#ifdef Q_OS_WIN
        QTest::newRow("short name") << "short name";
#else
        // A hard link makes Mine.dat the same file as Reactions.dat under another name.
        QTest::newRow("hard link") << "hard link";
        QTest::newRow("symbolic link") << "symbolic link";
#endif
    }
    void namesLeadingToOwnFilesAreRefused()
    {
        QFETCH(QString, how);
        Folder folder;
        SavedGames games(folder.data);
        // The reaction history is the own file that the other name is made to lead to.
        const QString history = folder.file("Reactions.dat");
        WriteRaw(history, "\"Zuppix reaction history\",1\r\n");
        QString name = QStringLiteral("Mine");
#ifdef Q_OS_WIN
        Q_UNUSED(how);
        // The system may give Reactions.dat a short name, and that short name opens the same file.
        wchar_t shortPath[MAX_PATH] = {};
        const DWORD length = GetShortPathNameW(QDir::toNativeSeparators(history).toStdWString().c_str(), shortPath,
                                               MAX_PATH);
        const QString shortName = QFileInfo(QString::fromWCharArray(shortPath, int(length))).fileName();
        // No short name, one that fills the buffer, one equal to the long name, or one not ending
        // in ".dat" gives no test case, so the test skips.
        if (length == 0 || length >= MAX_PATH || shortName == QStringLiteral("Reactions.dat")
            || !shortName.endsWith(QStringLiteral(".dat"), Qt::CaseInsensitive))
            QSKIP("This file system gives no short names");
        // chopped(4) drops ".dat", so the name plus ".dat" leads back to the history file.
        name = shortName.chopped(4);
#else
        if (how == QStringLiteral("hard link"))
            QCOMPARE(
                ::link(QFile::encodeName(history).constData(), QFile::encodeName(games.gamePath(name)).constData()), 0);
        else
            QVERIFY(QFile::link(history, games.gamePath(name)));
#endif
        WriteRaw(games.tablePath(), TableBytes({"A", name}));
        const auto before = FolderSnapshot(folder.root.path());

        // The name passes the plain name check; only where it leads makes it an own file.
        QCOMPARE(SavedGames::NameProblem(name), std::nullopt);
        const FileResult saved = games.SaveGame(name, Difficulty::Beginner, Playing(3));
        QCOMPARE(saved.problem, FileProblem::NameOwnFile);
        QCOMPARE(saved.name, name);
        const LoadResult loaded = games.LoadGame(name);
        QVERIFY(!loaded.game);
        // Loading gives NameNotAGame where saving gave NameOwnFile.
        QCOMPARE(loaded.result.problem, FileProblem::NameNotAGame);
        QCOMPARE(FolderSnapshot(folder.root.path()), before);

        QVERIFY(games.DeleteGame(name).ok);
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A"}));
        QCOMPARE(ReadAll(history), QByteArray("\"Zuppix reaction history\",1\r\n"));
        // The delete takes the name off the table and leaves whatever stands under the name.
        QVERIFY(QFileInfo::exists(games.gamePath(name)));
    }

    // Names past the hundredth stay on every rewrite; the limit still refuses new games.
    void namesPastTheHundredthAreKept()
    {
        Folder folder;
        SavedGames games(folder.data);
        // 10000 names is far past the limit and still fits the 16-bit count.
        const QStringList names = Numbered(10000);
        WriteRaw(games.tablePath(), TableBytes(names));
        QVERIFY(games.DeleteGame("Game 5000").ok);
        QStringList left = names;
        left.removeOne("Game 5000");
        // The rewrite keeps all 9999 other names in their order, not just the first hundred.
        QCOMPARE(ReadAll(games.tablePath()), TableBytes(left));
        QCOMPARE(games.fileCount(), qint16(9999));
        // Even with names past the hundredth kept, the limit still refuses a new game.
        QCOMPARE(games.SaveGame("New", Difficulty::Beginner, Playing(3)).problem, FileProblem::TableFull);
        QCOMPARE(ReadAll(games.tablePath()), TableBytes(left));
    }

    // An unreadable table must not be replaced by one that forgets its names.
    void unreadableTableIsNotReplaced()
    {
        Folder folder;
        SavedGames games(folder.data);
        // A folder where the table should be exists but cannot be read as a file.
        QVERIFY(QDir().mkpath(games.tablePath())); // exists, but cannot be read as a file
        const auto before = FolderSnapshot(folder.root.path());
        // Save and Delete both fail rather than write a new table that would drop the names they
        // could not read.
        QVERIFY(!games.SaveGame("New", Difficulty::Beginner, Playing(3)).ok);
        QVERIFY(!games.DeleteGame("New").ok);
        // Load Game reports the unreadable table instead of opening the window.
        QVERIFY(!games.LoadCommandProblem().ok);
        QCOMPARE(FolderSnapshot(folder.root.path()), before);
    }

    // With a folder that refuses writes, re-saving a game must keep its old file.
    void lockedFolderKeepsOldGame()
    {
        Folder folder;
        SavedGames games(folder.data);
        WriteRaw(games.tablePath(), TableBytes({"A"}));
        WriteRaw(games.gamePath("A"), "1,1\r\n1,175\r\n");
#ifndef Q_OS_UNIX
        QSKIP("A folder that refuses root's writes is made with POSIX users");
#else
        FileResult result;
        {
            // The folder stays read-only only inside this block, so the scratch folder can be
            // removed afterwards.
            const faults::ReadOnlyFolder locked(folder.data);
            if (!locked.effective())
                SKIP_IF_ASKED("This user's writes cannot be refused by a read-only folder here");
            // Re-saving A at Master with five completed levels would change both the game file and
            // its content.
            result = games.SaveGame("A", Difficulty::Master, Playing(6));
        }
        QVERIFY(!result.ok);
        // Both the old game file and the table keep their bytes.
        QCOMPARE(ReadAll(games.gamePath("A")), QByteArray("1,1\r\n1,175\r\n"));
        QCOMPARE(ReadAll(games.tablePath()), TableBytes({"A"}));
#endif
    }
};

// This expands to a main() that runs every private slot against a QCoreApplication, with no GUI;
// the .moc include below supplies the Q_OBJECT code for this class.
QTEST_GUILESS_MAIN(TestSavedGames)
#include "test_savedgames.moc"
