// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "EnterScore.h"
#include "FileFaults.h"
#include "ManualLockWait.h"
#include "ManualTimer.h"
#include "ModalAnswers.h"
#include "RecordingSoundCue.h"
#include "SkipAsked.h"
#include "TestFiles.h"

#include "storage/HighScores.h"
#include "storage/HistoryExport.h"
#include "storage/SavedGames.h"
#include "ui/FileMessages.h"
#include "ui/Look.h"
#include "ui/dialogs/frmFileHandler.h"
#include "ui/main/frmZuppix.h"

#include <QInputDialog>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace zuppix;
using namespace zuppix::ui;

// What the disk holds, or refuses, when the program touches its files.
enum class Fault {
    ReadOnlyFolder,      // no file in the folder can be created, replaced or removed
    FullDisk,            // every write falls short
    FolderInPlace,       // the file is a folder
    HugeWithoutLineEnds, // the file is 16 MiB of one line
    RowPastTheLimit,     // the file's rows, 1.1 MB of blank lines, then one more row
    Pipe,                // the file is a named pipe that nobody writes to
    DanglingLink,        // the file is a link to a missing file outside the folder
    LinkToDevice,        // the file is a link to a device node outside the folder
    LinkToText,          // the file is a link to someone's text file outside the folder
    LinkToOwnFile,       // the file is a link to a sound file of its kind outside the folder
    UnreadableFile,      // the file is there but cannot be read (mode 200)
    DamagedFile,         // part of the file cannot be read
    SecondCopy,          // another copy of the game changes the files meanwhile
    NoHomeFolder,        // there is no folder of the player's own to keep data in
    NewerFile,           // the file was written by a newer version of the game
};
enum class Operation {
    ReadHighScores,
    AddHighScore,
    ResetScores,
    ReadTable,
    SaveNewGame,
    SaveOverGame,
    LoadGame,
    DeleteGame,
    AppendHistory,
    ExportHistory
};
enum class Command { StartUp, WinGame, SaveGame, LoadGame };
Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(zuppix::FileProblem)

namespace {

// The program folder's own name has letters beyond ASCII, so every message
// and every file operation goes through a UTF-8 path.
const QString ProgramFolderName = QStringLiteral("Spielstände für Zoë");
const QString Listed = QStringLiteral("Ann");
const QString NewName = QStringLiteral("Neu für Zoë");
const QByteArray ListedGame = "3,2\r\n1,175\r\n1,350\r\n";
// The Master rows' names start with a letter beyond ASCII.
const QString MasterPrefix = QStringLiteral("Ø");

QMap<QString, QByteArray> Without(QMap<QString, QByteArray> entries, const QStringList &names)
{
    for (const QString &name : names)
        entries.remove(name);
    return entries;
}

// Puts the fault in place: a replaced file now, a condition for the lifetime
// of the returned guard.
std::shared_ptr<void> Apply(Fault fault, const QString &folder, const QString &file)
{
    const QString path = QDir(folder).filePath(file);
    switch (fault) {
    case Fault::ReadOnlyFolder: {
        auto guard = std::make_shared<faults::ReadOnlyFolder>(folder);
        if (!guard->effective())
            return nullptr;
        return guard;
    }
    case Fault::FullDisk:
        return std::make_shared<faults::FullDisk>();
    case Fault::FolderInPlace:
        QFile::remove(path);
        QDir(folder).mkdir(file);
        break;
    case Fault::HugeWithoutLineEnds: {
        QFile huge(path);
        huge.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const QByteArray block(1024 * 1024, 'x');
        for (int i = 0; i < 16; ++i)
            huge.write(block);
        break;
    }
    case Fault::RowPastTheLimit: {
        const QByteArray blank = QByteArray("\r\n").repeated(550000);
        if (file == QStringLiteral("HighScores.dat"))
            WriteRaw(path, KnownScores(MasterPrefix) + blank + "\"Last\",1,\"Last\",1,\"Last\",1\r\n");
        else if (file == QStringLiteral("filetable.dat"))
            WriteRaw(path, TableBytes({Listed, QStringLiteral("Øyvind")}) + blank + "\"Last\"\r\n");
        else
            WriteRaw(path, ListedGame + blank + "1,1\r\n");
        break;
    }
    case Fault::Pipe:
        QFile::remove(path);
        ::mkfifo(QFile::encodeName(path).constData(), 0644);
        break;
    case Fault::DanglingLink:
    case Fault::LinkToDevice:
    case Fault::LinkToText:
    case Fault::LinkToOwnFile: {
        const QString elsewhere = QDir(folder).filePath(QStringLiteral("../elsewhere"));
        QDir().mkpath(elsewhere);
        const QString target = QDir(elsewhere).filePath(file);
        if (fault == Fault::LinkToText)
            WriteRaw(target, "Notes of mine, not a game.\n");
        else if (fault == Fault::LinkToOwnFile)
            QFile::copy(path, target);
        if (fault == Fault::LinkToDevice
            && ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return nullptr;
        QFile::remove(path);
        QFile::link(target, path);
        break;
    }
    case Fault::UnreadableFile:
        QFile::setPermissions(path, QFile::WriteOwner);
        break;
    case Fault::DamagedFile:
        WriteRaw(path,
                 file == QStringLiteral("HighScores.dat") ? KnownScores(MasterPrefix).left(150)
                                                          : QByteArray("2\r\n\"Ann\"\r\n\"Øyvind\r\n"));
        break;
    case Fault::NewerFile:
        WriteRaw(path, ReactionHistory::HeaderLine(3) + "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,0,0,more\r\n");
        break;
    case Fault::SecondCopy:
    case Fault::NoHomeFolder:
        break;
    }
    return std::make_shared<int>(0);
}

// The file an operation reads or writes first, where a replacement fault goes.
QString FileOf(Operation operation)
{
    switch (operation) {
    case Operation::ReadHighScores:
    case Operation::AddHighScore:
    case Operation::ResetScores:
        return QStringLiteral("HighScores.dat");
    case Operation::ReadTable:
    case Operation::SaveNewGame:
        return QStringLiteral("filetable.dat");
    case Operation::SaveOverGame:
    case Operation::LoadGame:
    case Operation::DeleteGame:
        break;
    case Operation::AppendHistory:
    case Operation::ExportHistory:
        return ReactionHistory::FileName;
    }
    return Listed + QStringLiteral(".dat");
}

// A Master game with levels 1 to `levels` done in one try each.
SavedGame MasterGame(int levels)
{
    SavedGame game;
    game.difficulty = Difficulty::Master;
    game.levels = static_cast<qint16>(levels);
    for (int level = 1; level <= levels; ++level) {
        game.tries[level] = 1;
        game.levelScore[level] = static_cast<qint16>(175 * level);
    }
    return game;
}

// One block of the second target of a game.
ReactionRecord OneReaction()
{
    ReactionRecord record;
    record.utcSeconds = 1797186936;
    record.difficulty = Difficulty::Master;
    record.target = 2;
    record.cell = 8;
    record.reactionMs = 290;
    record.game = 0xa;
    return record;
}

} // namespace

class TestFaults : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_root;
    QString m_folder;

    QString FilePath(const QString &name) const { return QDir(m_folder).filePath(name); }
    // Where the history is exported to: a folder outside the data folder that anyone may write in.
    QString ExportTarget() const { return QDir(m_root->path()).filePath(QStringLiteral("exports/out.csv")); }

private Q_SLOTS:
    void initTestCase() { LoadFonts(); }

    // A program folder with scores, two saved games and their table.
    void init()
    {
        m_root = std::make_unique<QTemporaryDir>();
        QVERIFY(m_root->isValid());
        // Reachable by the unprivileged user of the read-only cases.
        QFile::setPermissions(m_root->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                  | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QVERIFY(QDir(m_root->path()).mkdir(ProgramFolderName));
        m_folder = QDir(m_root->path()).filePath(ProgramFolderName);
        WriteRaw(FilePath(QStringLiteral("HighScores.dat")), KnownScores(MasterPrefix));
        WriteRaw(FilePath(QStringLiteral("filetable.dat")), TableBytes({Listed, QStringLiteral("Øyvind")}));
        WriteRaw(FilePath(Listed + QStringLiteral(".dat")), ListedGame);
        WriteRaw(FilePath(QStringLiteral("Øyvind.dat")), "1,1\r\n2,110\r\n");
        // An older version's history, and this version's after it.
        WriteRaw(FilePath(ReactionHistory::OldFileName),
                 ReactionHistory::HeaderLine(1) + "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,0000000a\r\n");
        WriteRaw(FilePath(ReactionHistory::FileName),
                 ReactionHistory::HeaderLine() + "2026-12-14T18:35:35Z,3,1,1,1,7,290,1,0000000b,60.000,1\r\n");
        WriteRaw(ExportTarget(), "the last export\n");
        ::chmod(QFile::encodeName(QFileInfo(ExportTarget()).path()).constData(), 0777);
    }

    void cleanup()
    {
        ::chmod(QFile::encodeName(m_folder).constData(), 0755);
        m_root.reset();
    }

    // Each fault gives a message naming the file, or ok where the program can
    // go on (a read, or a damaged file kept aside and replaced), and leaves every file that was there as it was; only `changes` may differ.
    void storageUnderFaults_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QStringList>("changes");
        const QStringList none;
        const QString table = QStringLiteral("filetable.dat");
        const QString scores = QStringLiteral("HighScores.dat");

        QTest::newRow("read-only folder: scores are read")
            << Fault::ReadOnlyFolder << Operation::ReadHighScores << true << none;
        QTest::newRow("read-only folder: a score is entered")
            << Fault::ReadOnlyFolder << Operation::AddHighScore << false << none;
        QTest::newRow("read-only folder: a table is reset")
            << Fault::ReadOnlyFolder << Operation::ResetScores << false << none;
        QTest::newRow("read-only folder: a game is saved")
            << Fault::ReadOnlyFolder << Operation::SaveNewGame << false << none;
        QTest::newRow("read-only folder: a game is saved over")
            << Fault::ReadOnlyFolder << Operation::SaveOverGame << false << none;
        QTest::newRow("read-only folder: a game is loaded")
            << Fault::ReadOnlyFolder << Operation::LoadGame << true << none;
        QTest::newRow("read-only folder: a game is deleted")
            << Fault::ReadOnlyFolder << Operation::DeleteGame << false << none;

        QTest::newRow("full disk: a score is entered") << Fault::FullDisk << Operation::AddHighScore << false << none;
        QTest::newRow("full disk: a table is reset") << Fault::FullDisk << Operation::ResetScores << false << none;
        QTest::newRow("full disk: a game is saved") << Fault::FullDisk << Operation::SaveNewGame << false << none;
        QTest::newRow("full disk: a game is saved over") << Fault::FullDisk << Operation::SaveOverGame << false << none;
        QTest::newRow("full disk: a game is deleted") << Fault::FullDisk << Operation::DeleteGame << false << none;

        QTest::newRow("scores a folder: read") << Fault::FolderInPlace << Operation::ReadHighScores << false << none;
        QTest::newRow("scores a folder: a score is entered")
            << Fault::FolderInPlace << Operation::AddHighScore << false << none;
        QTest::newRow("table a folder: read") << Fault::FolderInPlace << Operation::ReadTable << false << none;
        QTest::newRow("table a folder: a game is saved")
            << Fault::FolderInPlace << Operation::SaveNewGame << false << none;
        QTest::newRow("game a folder: saved over") << Fault::FolderInPlace << Operation::SaveOverGame << false << none;
        QTest::newRow("game a folder: loaded") << Fault::FolderInPlace << Operation::LoadGame << false << none;
        // The name leaves the list (there is no game to load), the folder stays.
        QTest::newRow("game a folder: deleted")
            << Fault::FolderInPlace << Operation::DeleteGame << false << QStringList {table};

        QTest::newRow("huge scores: read") << Fault::HugeWithoutLineEnds << Operation::ReadHighScores << false << none;
        // Nothing in it could be read, so the entry starts a sound file; the old one is kept aside.
        QTest::newRow("huge scores: a score is entered") << Fault::HugeWithoutLineEnds << Operation::AddHighScore
                                                         << true << QStringList {scores, scores + ".damaged"};
        QTest::newRow("huge table: read") << Fault::HugeWithoutLineEnds << Operation::ReadTable << false << none;
        QTest::newRow("huge game: loaded") << Fault::HugeWithoutLineEnds << Operation::LoadGame << false << none;

        // Whatever lies past the size limit is not read, so the file is reported
        // and kept aside before it is replaced, never cut short unseen.
        QTest::newRow("rows past the limit: scores are read")
            << Fault::RowPastTheLimit << Operation::ReadHighScores << false << none;
        QTest::newRow("rows past the limit: a table is reset")
            << Fault::RowPastTheLimit << Operation::ResetScores << true << QStringList {scores, scores + ".damaged"};
        QTest::newRow("rows past the limit: a score is entered")
            << Fault::RowPastTheLimit << Operation::AddHighScore << true << QStringList {scores, scores + ".damaged"};
        QTest::newRow("rows past the limit: the game table is read")
            << Fault::RowPastTheLimit << Operation::ReadTable << false << none;
        QTest::newRow("rows past the limit: a game is saved")
            << Fault::RowPastTheLimit << Operation::SaveNewGame << true
            << QStringList {table, table + ".damaged", NewName + ".dat"};
        QTest::newRow("rows past the limit: a game is loaded")
            << Fault::RowPastTheLimit << Operation::LoadGame << false << none;
        QTest::newRow("rows past the limit: a game is saved over")
            << Fault::RowPastTheLimit << Operation::SaveOverGame << true
            << QStringList {Listed + ".dat", Listed + ".dat.damaged"};

        QTest::newRow("scores a pipe: read") << Fault::Pipe << Operation::ReadHighScores << false << none;
        QTest::newRow("scores a pipe: a score is entered") << Fault::Pipe << Operation::AddHighScore << false << none;
        QTest::newRow("table a pipe: read") << Fault::Pipe << Operation::ReadTable << false << none;
        QTest::newRow("table a pipe: a game is saved") << Fault::Pipe << Operation::SaveNewGame << false << none;
        QTest::newRow("game a pipe: loaded") << Fault::Pipe << Operation::LoadGame << false << none;

        // Nothing is written through a link that leads nowhere or to something that is not a plain file.
        QTest::newRow("scores a dangling link: a score is entered")
            << Fault::DanglingLink << Operation::AddHighScore << false << none;
        QTest::newRow("table a dangling link: a game is saved")
            << Fault::DanglingLink << Operation::SaveNewGame << false << none;
        QTest::newRow("game a dangling link: saved over")
            << Fault::DanglingLink << Operation::SaveOverGame << false << none;
        QTest::newRow("scores a link to a device: a score is entered")
            << Fault::LinkToDevice << Operation::AddHighScore << false << none;
        QTest::newRow("game a link to a device: saved over")
            << Fault::LinkToDevice << Operation::SaveOverGame << false << none;
        // Nor through a link to a plain file: the rename would happen outside the folder.
        QTest::newRow("game a link to a text file: saved over")
            << Fault::LinkToText << Operation::SaveOverGame << false << none;
        QTest::newRow("game a link to a saved game: saved over")
            << Fault::LinkToOwnFile << Operation::SaveOverGame << false << none;
        QTest::newRow("table a link to a text file: a game is saved")
            << Fault::LinkToText << Operation::SaveNewGame << false << none;
        QTest::newRow("scores a link to a text file: a score is entered")
            << Fault::LinkToText << Operation::AddHighScore << false << none;
        QTest::newRow("scores a link to scores: a table is reset")
            << Fault::LinkToOwnFile << Operation::ResetScores << false << none;
        // Reading through a link changes nothing, and goes on.
        QTest::newRow("game a link to a saved game: loaded")
            << Fault::LinkToOwnFile << Operation::LoadGame << true << none;

        // A file that could not be read is kept aside before it is replaced.
        const QString game = NewName + QStringLiteral(".dat");
        QTest::newRow("unreadable scores: read") << Fault::UnreadableFile << Operation::ReadHighScores << false << none;
        QTest::newRow("unreadable scores: a score is entered")
            << Fault::UnreadableFile << Operation::AddHighScore << true << QStringList {scores, scores + ".unreadable"};
        QTest::newRow("unreadable table: a game is saved") << Fault::UnreadableFile << Operation::SaveNewGame << true
                                                           << QStringList {table, table + ".unreadable", game};
        QTest::newRow("damaged scores: a score is entered")
            << Fault::DamagedFile << Operation::AddHighScore << true << QStringList {scores, scores + ".damaged"};
        QTest::newRow("damaged table: read") << Fault::DamagedFile << Operation::ReadTable << false << none;
        QTest::newRow("damaged table: a game is saved")
            << Fault::DamagedFile << Operation::SaveNewGame << true << QStringList {table, table + ".damaged", game};

        // The history: an append names the file and the system's own cause,
        // or keeps aside what cannot be a history and begins a new one; a
        // newer version's file is never written to. The export reads it
        // whatever the data folder allows, and leaves its target as it was
        // when the disk is full.
        const QString history = ReactionHistory::FileName;
        const QStringList keptAside = {history, history + ".damaged"};
        QTest::newRow("read-only folder: history appended")
            << Fault::ReadOnlyFolder << Operation::AppendHistory << false << none;
        QTest::newRow("full disk: history appended") << Fault::FullDisk << Operation::AppendHistory << false << none;
        QTest::newRow("history a folder: appended")
            << Fault::FolderInPlace << Operation::AppendHistory << false << none;
        QTest::newRow("history a pipe: appended") << Fault::Pipe << Operation::AppendHistory << false << none;
        QTest::newRow("history a dangling link: appended")
            << Fault::DanglingLink << Operation::AppendHistory << false << none;
        QTest::newRow("history a link to a text file: appended")
            << Fault::LinkToText << Operation::AppendHistory << false << none;
        QTest::newRow("unreadable history: appended")
            << Fault::UnreadableFile << Operation::AppendHistory << false << none;
        QTest::newRow("newer history: appended") << Fault::NewerFile << Operation::AppendHistory << false << none;
        QTest::newRow("damaged history: appended")
            << Fault::DamagedFile << Operation::AppendHistory << true << keptAside;
        QTest::newRow("huge history: appended")
            << Fault::HugeWithoutLineEnds << Operation::AppendHistory << true << keptAside;
        QTest::newRow("read-only folder: history exported")
            << Fault::ReadOnlyFolder << Operation::ExportHistory << true << none;
        QTest::newRow("full disk: history exported") << Fault::FullDisk << Operation::ExportHistory << false << none;
        QTest::newRow("history a folder: exported")
            << Fault::FolderInPlace << Operation::ExportHistory << false << none;
        QTest::newRow("history a pipe: exported") << Fault::Pipe << Operation::ExportHistory << false << none;
        QTest::newRow("unreadable history: exported")
            << Fault::UnreadableFile << Operation::ExportHistory << false << none;

        // Another copy's entry and game, made between this copy's reading and writing, stay.
        const QStringList other = {scores, table, QStringLiteral("Other.dat")};
        QTest::newRow("second copy: a score is entered")
            << Fault::SecondCopy << Operation::AddHighScore << true << other;
        QTest::newRow("second copy: a table is reset") << Fault::SecondCopy << Operation::ResetScores << true << other;
        QTest::newRow("second copy: a game is saved")
            << Fault::SecondCopy << Operation::SaveNewGame << true << other + QStringList {game};
        QTest::newRow("second copy: a game is deleted")
            << Fault::SecondCopy << Operation::DeleteGame << true << other + QStringList {Listed + ".dat"};
    }
    void storageUnderFaults()
    {
        QFETCH(Fault, fault);
        QFETCH(Operation, operation);
        QFETCH(bool, ok);
        QFETCH(QStringList, changes);

        const QString file = FileOf(operation);
        const QString elsewhere = QDir(m_root->path()).filePath(QStringLiteral("elsewhere"));
        GameState playing;
        playing.level = 3;
        playing.tries = MasterGame(2).tries;
        playing.levelScore = MasterGame(2).levelScore;
        // What another copy of the game does between this copy's reading and writing.
        const auto meanwhile = [&] {
            if (fault != Fault::SecondCopy)
                return;
            HighScores scores(m_folder);
            scores.ReadHighScores();
            QVERIFY(EnterScore(scores, Difficulty::Master, 20500, QStringLiteral("Other")).ok);
            QVERIFY(SavedGames(m_folder).SaveGame(QStringLiteral("Other"), Difficulty::Master, playing).ok);
        };
        FileResult result;
        QMap<QString, QByteArray> before;
        {
            std::shared_ptr<void> guard = Apply(fault, m_folder, file);
            if (!guard)
                SKIP_IF_ASKED("This fault cannot be made by this user here");
            before = FolderSnapshot(m_folder);
            const QMap<QString, QByteArray> beforeElsewhere = FolderSnapshot(elsewhere);
            std::unique_ptr<faults::UnreadableFile> unreadable;
            if (fault == Fault::UnreadableFile) {
                unreadable = std::make_unique<faults::UnreadableFile>(m_folder, QDir(m_folder).filePath(file));
                if (!unreadable->effective())
                    SKIP_IF_ASKED("This user can read any file here");
            }

            switch (operation) {
            case Operation::ReadHighScores:
                result = HighScores(m_folder).ReadHighScores();
                break;
            case Operation::AddHighScore: {
                HighScores scores(m_folder);
                scores.ReadHighScores();
                meanwhile();
                result = EnterScore(scores, Difficulty::Beginner, 21000, QStringLiteral("Zoë"));
                break;
            }
            case Operation::ResetScores: {
                HighScores scores(m_folder);
                scores.ReadHighScores();
                meanwhile();
                const TopTenTable kept = scores.table(Difficulty::Beginner);
                result = scores.ResetTables(ResetScope::Beginner);
                // A reset that did not reach the file leaves the tables as the file has them.
                if (!result.ok)
                    QCOMPARE(scores.table(Difficulty::Beginner), kept);
                break;
            }
            case Operation::ReadTable:
                result = SavedGames(m_folder).ReadTable();
                break;
            case Operation::SaveNewGame:
            case Operation::SaveOverGame: {
                SavedGames games(m_folder);
                games.ReadTable(); // as the File Handler lists the games
                meanwhile();
                result = games.SaveGame(operation == Operation::SaveNewGame ? NewName : Listed, Difficulty::Master,
                                        playing);
                break;
            }
            case Operation::LoadGame: {
                const LoadResult loaded = SavedGames(m_folder).LoadGame(Listed);
                result = loaded.result;
                if (loaded.game)
                    QCOMPARE(*loaded.game, MasterGame(2));
                break;
            }
            case Operation::DeleteGame: {
                SavedGames games(m_folder);
                games.ReadTable();
                meanwhile();
                result = games.DeleteGame(Listed);
                break;
            }
            case Operation::AppendHistory:
                result = ReactionHistory(m_folder).Append({OneReaction()});
                break;
            case Operation::ExportHistory: {
                const QString target = ExportTarget();
                result = ExportHistory(ReactionHistory(m_folder), target).result;
                // Whole and new, or as it was.
                const QByteArray exported = ReadAll(target);
                QVERIFY2(exported
                             == (result.ok ? ReactionHistory::CsvHeader()
                                         + "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,0000000a,0,0\r\n"
                                           "2026-12-14T18:35:35Z,3,1,1,1,7,290,1,0000000b,60.000,1\r\n"
                                           : QByteArray("the last export\n")),
                         exported.constData());
                break;
            }
            }
            unreadable.reset();
            guard.reset();
            QCOMPARE(Without(FolderSnapshot(m_folder), changes), Without(before, changes));
            QCOMPARE(FolderSnapshot(elsewhere), beforeElsewhere);
        }

        const QMap<QString, QByteArray> now = FolderSnapshot(m_folder);
        for (const QString &name : std::as_const(changes)) {
            // What was kept aside is the file as it was, byte for byte.
            for (const QString &reason : {QStringLiteral(".damaged"), QStringLiteral(".unreadable")}) {
                if (name.endsWith(reason))
                    QCOMPARE(now.value(name), before.value(name.chopped(reason.size())));
            }
        }
        if (fault == Fault::SecondCopy) {
            HighScores scores(m_folder);
            QVERIFY(scores.ReadHighScores().ok);
            QCOMPARE(scores.table(Difficulty::Master)[0], (TopTenRow {QStringLiteral("Other"), 20500}));
            SavedGames games(m_folder);
            QVERIFY(games.ReadTable().ok);
            QVERIFY(games.fileNames().contains(QStringLiteral("Other")));
            QVERIFY(games.LoadGame(QStringLiteral("Other")).game);
        }

        const QString message = FailureMessage(result);
        QVERIFY2(result.ok == ok, qPrintable(message));
        // The cause is the system's own, never a placeholder.
        QVERIFY2(!message.contains(QStringLiteral("Unknown error")), qPrintable(message));
        // The file named is the data folder's, or the export's target outside it.
        if (!ok)
            QVERIFY2(message.contains(
                         QDir::toNativeSeparators(operation == Operation::ExportHistory ? m_root->path() : m_folder)),
                     qPrintable(message));
        // Whatever happened, the folder is still usable once the fault is gone.
        HighScores after(m_folder);
        if (fault == Fault::ReadOnlyFolder || fault == Fault::FullDisk)
            QVERIFY(after.ReadHighScores().ok);
    }

    // A lock that cannot be made says why at once, naming the lock file:
    // never a wait and a tale of another copy when no other copy runs. One
    // that another copy holds is waited for, and then said to be held.
    void lockFailuresSayTheirCause_data()
    {
        QTest::addColumn<QString>("inPlace"); // what stands at the lock file's name; empty: nothing
        QTest::addColumn<FileProblem>("problem");
        QTest::addColumn<int>("sleeps"); // of the wait, 10 s in steps of 10 ms
        QTest::newRow("a folder in its place") << "folder" << FileProblem::LockNotAFile << 0;
        QTest::newRow("a pipe in its place") << "pipe" << FileProblem::LockNotAFile << 0;
        QTest::newRow("a link in its place") << "link" << FileProblem::LockNotAFile << 0;
        QTest::newRow("read-only folder") << "" << FileProblem::LockReadOnly << 0;
        QTest::newRow("another copy holds it") << "held" << FileProblem::LockHeld << 1000;
    }
    void lockFailuresSayTheirCause()
    {
        QFETCH(QString, inPlace);
        QFETCH(FileProblem, problem);
        QFETCH(int, sleeps);
        const QString lock = FilePath(QStringLiteral("Zuppix.lock"));
        std::optional<DataFiles::FolderLock> other;
        if (inPlace == QStringLiteral("held"))
            QVERIFY(other.emplace(m_folder, QString()).held());
        else if (inPlace == QStringLiteral("folder"))
            QVERIFY(QDir(m_folder).mkdir(QStringLiteral("Zuppix.lock")));
        else if (inPlace == QStringLiteral("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0644), 0);
        else if (inPlace == QStringLiteral("link"))
            QVERIFY(QFile::link(QDir(m_root->path()).filePath(QStringLiteral("elsewhere")), lock));
        std::unique_ptr<faults::ReadOnlyFolder> readOnly;
        if (inPlace.isEmpty()) {
            readOnly = std::make_unique<faults::ReadOnlyFolder>(m_folder);
            if (!readOnly->effective())
                SKIP_IF_ASKED("This user's writes cannot be refused by a read-only folder here");
        }
        const QMap<QString, QByteArray> before = FolderSnapshot(m_root->path());
        GameState playing;
        playing.level = 3;
        playing.tries = MasterGame(2).tries;
        playing.levelScore = MasterGame(2).levelScore;
        ManualLockWait wait;
        FileResult result;
        {
            const ManualLockWaitScope waits(wait);
            result = SavedGames(m_folder).SaveGame(NewName, Difficulty::Master, playing);
        }
        readOnly.reset();
        QCOMPARE(wait.sleeps, sleeps);
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, problem);
        QVERIFY2(FailureMessage(result).contains(QDir::toNativeSeparators(inPlace.isEmpty() ? m_folder : lock)),
                 qPrintable(FailureMessage(result)));
        QCOMPARE(FolderSnapshot(m_root->path()), before);
    }

    // Names with letters beyond ASCII are saved, listed, loaded and deleted,
    // and enter the top ten, exactly as typed.
    void nonAsciiNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("accents") << QStringLiteral("Zoë Ångström");
        QTest::newRow("combining mark") << QStringLiteral("Rene\u0301e");
        QTest::newRow("Greek") << QStringLiteral("Ωμέγα");
        QTest::newRow("Japanese") << QStringLiteral("日本語のゲーム");
        QTest::newRow("beyond the BMP") << QStringLiteral("Spiel 🎮 𝔘");
    }
    void nonAsciiNames()
    {
        QFETCH(QString, name);
        GameState playing;
        playing.level = 3;
        playing.tries = MasterGame(2).tries;
        playing.levelScore = MasterGame(2).levelScore;

        SavedGames games(m_folder);
        QVERIFY(games.SaveGame(name, Difficulty::Master, playing).ok);
        // On disk the file is named in UTF-8, as every other program shows it.
        QVERIFY(QDir(m_folder).entryList(QDir::Files).contains(name + QStringLiteral(".dat")));
        SavedGames reread(m_folder);
        QVERIFY(reread.ReadTable().ok);
        QCOMPARE(reread.fileNames(), QStringList({Listed, QStringLiteral("Øyvind"), name}));
        const LoadResult loaded = reread.LoadGame(name);
        QVERIFY2(loaded.game, qPrintable(FailureMessage(loaded.result)));
        QCOMPARE(*loaded.game, MasterGame(2));
        QVERIFY(reread.DeleteGame(name).ok);
        QVERIFY(!QFile::exists(reread.gamePath(name)));
        QCOMPARE(reread.fileNames(), QStringList({Listed, QStringLiteral("Øyvind")}));

        HighScores scores(m_folder);
        QVERIFY(scores.ReadHighScores().ok);
        QVERIFY(EnterScore(scores, Difficulty::Intermediate, 21000, name).ok);
        HighScores back(m_folder);
        QVERIFY(back.ReadHighScores().ok);
        QCOMPARE(back.table(Difficulty::Intermediate)[0], (TopTenRow {name, 21000}));
        QCOMPARE(back.table(Difficulty::Master)[0].name, QStringLiteral("Ø1"));
    }

    // Through the real main window: the fault shows one message naming the
    // file, nothing on disk changes, and play goes on afterwards.
    void windowGoesOnAfterAFault_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Command>("command");
        QTest::addColumn<bool>("fileHandlerStays");
        QTest::addColumn<int>("messages");
        const QString scores = QStringLiteral("HighScores.dat");
        const QString table = QStringLiteral("filetable.dat");
        const QString game = Listed + QStringLiteral(".dat");
        QTest::newRow("scores a folder at start-up")
            << Fault::FolderInPlace << scores << Command::StartUp << false << 1;
        QTest::newRow("scores a pipe at start-up") << Fault::Pipe << scores << Command::StartUp << false << 1;
        QTest::newRow("huge scores at start-up")
            << Fault::HugeWithoutLineEnds << scores << Command::StartUp << false << 1;
        QTest::newRow("scores past the limit at start-up")
            << Fault::RowPastTheLimit << scores << Command::StartUp << false << 1;
        QTest::newRow("game past the limit when it is loaded")
            << Fault::RowPastTheLimit << game << Command::LoadGame << true << 1;
        // The score and the game's last reactions: each is said.
        QTest::newRow("read-only folder when a game is won")
            << Fault::ReadOnlyFolder << QString() << Command::WinGame << false << 2;
        QTest::newRow("full disk when a game is won") << Fault::FullDisk << QString() << Command::WinGame << false << 2;
        QTest::newRow("read-only folder when a game is saved")
            << Fault::ReadOnlyFolder << QString() << Command::SaveGame << true << 1;
        QTest::newRow("full disk when a game is saved")
            << Fault::FullDisk << QString() << Command::SaveGame << true << 1;
        QTest::newRow("table a folder when a game is saved")
            << Fault::FolderInPlace << table << Command::SaveGame << true << 2;
        QTest::newRow("table a pipe when Load Game is chosen")
            << Fault::Pipe << table << Command::LoadGame << false << 1;
        QTest::newRow("game a folder when it is loaded")
            << Fault::FolderInPlace << game << Command::LoadGame << true << 1;
        QTest::newRow("huge game when it is loaded")
            << Fault::HugeWithoutLineEnds << game << Command::LoadGame << true << 1;
        QTest::newRow("game a pipe when it is loaded") << Fault::Pipe << game << Command::LoadGame << true << 1;
        // The start-up said so once; a won game is entered for this run only.
        QTest::newRow("no home folder when a game is won")
            << Fault::NoHomeFolder << QString() << Command::WinGame << false << 0;
        QTest::newRow("no home folder when a game is saved")
            << Fault::NoHomeFolder << QString() << Command::SaveGame << true << 1;
    }
    void windowGoesOnAfterAFault()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, file);
        QFETCH(Command, command);
        QFETCH(bool, fileHandlerStays);
        QFETCH(int, messages);

        const QString started = QDir::currentPath();
        QVERIFY(QDir(m_root->path()).mkdir(QStringLiteral("started here")));
        QVERIFY(QDir::setCurrent(QDir(m_root->path()).filePath(QStringLiteral("started here"))));
        const auto restore = qScopeGuard([&] { QDir::setCurrent(started); });
        RecordingSoundCue sound;
        std::unique_ptr<ManualGame> game;
        std::unique_ptr<frmZuppix> window;
        const auto openWindow = [&](const ProgramFolders &folders) {
            game = std::make_unique<ManualGame>(folders.data);
            window = std::make_unique<frmZuppix>(folders, sound, *game->controller);
        };
        const auto trigger = [&](const char *name) { window->findChild<QAction *>(QLatin1String(name))->trigger(); };
        std::unique_ptr<ModalAnswers> player;
        QMap<QString, QByteArray> before;
        {
            std::shared_ptr<void> guard;
            const auto applyFault = [&] {
                guard = Apply(fault, m_folder, file);
                before = FolderSnapshot(m_folder);
            };
            if (command == Command::StartUp) {
                applyFault();
                player = std::make_unique<ModalAnswers>();
                openWindow({m_folder, m_folder});
                // The start-up warning is shown before the window is; let it be answered.
                QTRY_COMPARE(player->messages.size(), 1);
            } else if (fault == Fault::NoHomeFolder) {
                openWindow({m_folder, QString()});
            } else {
                openWindow({m_folder, m_folder});
            }
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));

            switch (command) {
            case Command::StartUp:
                break;
            case Command::WinGame: {
                QVERIFY(game->controller->LoadGame(MasterGame(14)));
                game->controller->Play();
                applyFault();
                if (!guard)
                    SKIP_IF_ASKED("This user's writes cannot be refused by a read-only folder here");
                player = std::make_unique<ModalAnswers>();
                player->First<QInputDialog>([](QInputDialog &box) {
                    box.setTextValue(QStringLiteral("Zoë"));
                    box.accept();
                });
                for (int cell = 1; cell <= CellCount; ++cell)
                    game->controller->hit(cell, zuppix::game::Clock::now());
                game->play->fire();
                QVERIFY(game->controller->won());
                // The reactions are appended, or refused, while the fault lasts.
                game->controller->History();
                // The High Scores window still opens once the warning is answered.
                QCOMPARE(player->closed, QStringList {QStringLiteral("Zuppix High Scores")});
                break;
            }
            case Command::SaveGame:
                QVERIFY(game->controller->LoadGame(MasterGame(2)));
                applyFault();
                if (!guard)
                    SKIP_IF_ASKED("This user's writes cannot be refused by a read-only folder here");
                player = std::make_unique<ModalAnswers>();
                player->First<frmFileHandler>([](frmFileHandler &w) {
                    w.txtFileName->setText(NewName);
                    w.cmdExit_Click();
                });
                trigger("mnuSave");
                break;
            case Command::LoadGame:
                QVERIFY(game->controller->LoadGame(MasterGame(2)));
                applyFault();
                player = std::make_unique<ModalAnswers>();
                player->First<frmFileHandler>([](frmFileHandler &w) {
                    w.lstFiles->setCurrentRow(0);
                    w.lstFiles_Click();
                    w.cmdExit_Click();
                });
                trigger("mnuLoad");
                // The game in progress is the one that was there.
                QCOMPARE(game->controller->state().level, qint16(3));
                QCOMPARE(game->controller->state().levelScore[2], qint16(350));
                break;
            }
            guard.reset();
            QCOMPARE(FolderSnapshot(m_folder), before);
        }

        // A history that could not be written is said too, once it has been tried.
        QTRY_COMPARE(player->messages.size(), messages);
        for (const QString &message : std::as_const(player->messages)) {
            const QString named = fault == Fault::NoHomeFolder ? QStringLiteral("cannot be saved")
                                                               : QDir::toNativeSeparators(m_folder);
            QVERIFY2(message.contains(named), qPrintable(message));
        }
        // Without a folder nothing is written anywhere, not even where the game was started.
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        // A File Handler still open after its main action was closed by the player.
        QCOMPARE(player->closed.contains(QStringLiteral("Zuppix File Handler")), fileHandlerStays);

        // Play goes on: a game can be chosen and its first target comes up.
        player.reset();
        QVERIFY(game->controller->LoadGame(MasterGame(4)));
        game->controller->Play();
        int blocks = 0;
        for (int cell = 1; cell <= CellCount; ++cell)
            blocks += game->controller->state().occupied[cell] ? 1 : 0;
        QCOMPARE(blocks, BlocksPerTarget(5));
        QCOMPARE(game->controller->state().level, qint16(5));
    }

    // A history that cannot be written is said once in the main window, when
    // the first target's reactions fail to reach it, naming the file and the
    // cause; later targets say nothing more, and play goes on. What was kept
    // aside to begin a new history is said once too.
    void historyProblemIsSaidOnce_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("kept"); // the history was begun anew
        QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << QStringLiteral("cannot be written to") << false;
        QTest::newRow("full disk") << Fault::FullDisk << QStringLiteral("File too large") << false;
        QTest::newRow("history a folder") << Fault::FolderInPlace << QStringLiteral("it is a folder") << false;
        QTest::newRow("history a link") << Fault::LinkToText << QStringLiteral("does not write through links") << false;
        QTest::newRow("newer history") << Fault::NewerFile << QStringLiteral("newer version") << false;
        QTest::newRow("damaged history") << Fault::DamagedFile << QStringLiteral("Reactions.v2.damaged") << true;
    }
    void historyProblemIsSaidOnce()
    {
        QFETCH(Fault, fault);
        QFETCH(QString, said);
        QFETCH(bool, kept);
        RecordingSoundCue sound;
        ManualGame game(m_folder);
        frmZuppix window({m_folder, m_folder}, sound, *game.controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QMap<QString, QByteArray> before = FolderSnapshot(m_folder);
        ModalAnswers player;
        {
            std::shared_ptr<void> guard = Apply(fault, m_folder, ReactionHistory::FileName);
            if (!guard)
                SKIP_IF_ASKED("This fault cannot be made by this user here");
            game.controller->ChooseDifficulty(Difficulty::Master);
            game.controller->Play();
            // Three targets, each hit and ended; the message pauses the game, P resumes it.
            for (int target = 0; target < 3; ++target) {
                if (game.controller->phase() == Phase::Suspended)
                    game.controller->pauseInput(PauseInput::PauseKey, zuppix::game::Clock::now());
                if (game.controller->phase() == Phase::Quiet)
                    game.quiet->fire();
                QCOMPARE(game.controller->phase(), Phase::Playing);
                for (int cell = 1; cell <= CellCount; ++cell)
                    game.controller->hit(cell, zuppix::game::Clock::now());
                game.play->fire();
                game.controller->History();
                QTRY_COMPARE(player.messages.size(), 1);
            }
        }
        QCOMPARE(player.messages.size(), 1);
        const QString message = player.messages[0];
        QVERIFY2(message.contains(said)
                     && message.contains(QDir::toNativeSeparators(FilePath(ReactionHistory::FileName))),
                 qPrintable(message));
        QVERIFY2(message.contains(kept ? QStringLiteral("new history") : QStringLiteral("not recorded")),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Unknown error")), qPrintable(message));
        if (!kept) {
            // Nothing was written anywhere (a newer file stays as it was).
            const QMap<QString, QByteArray> after = FolderSnapshot(m_folder);
            QCOMPARE(Without(after, {ReactionHistory::FileName}), Without(before, {ReactionHistory::FileName}));
        } else {
            // The older version's record, then the first target's block and
            // the two after it in the new history.
            QCOMPARE(ReactionHistory(m_folder).Read().records.size(), 1 + 3);
        }
    }
};

QTEST_MAIN(TestFaults)
#include "test_faults.moc"
