// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/FileMessages.h"

#include <QDir>
#include <QLocale>
#include <QTest>

using namespace zuppix;
using zuppix::ui::FailureMessage;

// FileResult is registered as a metatype so QTest can hold it in a data column and QFETCH can take
// it back out.
Q_DECLARE_METATYPE(zuppix::FileResult)

namespace {

// The folder name has a non-ASCII letter, so any path handling that mangles such characters shows
// up as a message that does not match.
const QString Folder = QStringLiteral("/home/zoë/.local/share/Zuppix");

QString At(const QString &file)
{
    // The paths handed to the results are always built with '/'. The expected texts go through
    // Shown instead, so the message code itself must turn them into native separators.
    return Folder + u'/' + file;
}

// The path as the player reads it: in the system's own separators.
QString Shown(const QString &file)
{
    return QDir::toNativeSeparators(At(file));
}

// Takes a copy of the result, sets which data file it concerns and where that file will be kept,
// then returns the copy. Rows that expect a closing "kept as" sentence are built with it.
FileResult With(FileResult result, DataFile file, const QString &keptAs)
{
    result.file = file;
    result.keptAs = keptAs;
    return result;
}

} // namespace

// What the windows say of each problem the storage reports: the texts the
// player has always read, with the facts in their places.
class TestFileMessages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A wrong text, a fact in the wrong place or a path in the wrong separators shows here.
    // clang-format off
    void eachProblemIsWorded_data()
    {
        // Each row pairs a FileResult with the exact text the player should read. The message
        // column is a QString, so plain string literals convert when they are streamed in.
        QTest::addColumn<FileResult>("result");
        QTest::addColumn<QString>("message");
        // With the defaults, a row can give only the problem; path and detail stay null QStrings,
        // as they are in a result that carries no facts.
        const auto failed = [](FileProblem problem, const QString &path = QString(), const QString &detail = QString()) {
            return FileResult::Failed(problem, path, detail);
        };
        // Named results carry the game name the player typed or picked, and the path of the game
        // file when the message quotes it.
        const auto named = [](FileProblem problem, const QString &name, const QString &path = QString()) {
            return FileResult::Named(problem, name, path);
        };

        // These first rows carry nothing but the problem, so the test function also checks them
        // through the overload that takes a problem alone.
        QTest::newRow("no level done") << failed(FileProblem::NoLevelDone)
                                       << "You must complete at least 1 level before you can save the game.";
        QTest::newRow("game complete") << failed(FileProblem::GameComplete) << "You cannot save a completed game.";
        QTest::newRow("table full") << failed(FileProblem::TableFull) << "Zuppix cannot save more than 100 game files";
        QTest::newRow("no saved games") << failed(FileProblem::NoSavedGames) << "No game files are currently saved";
        QTest::newRow("save, no difficulty") << failed(FileProblem::SaveNoDifficulty)
                                             << "Choose a difficulty before saving the game.";
        QTest::newRow("score, no difficulty") << failed(FileProblem::NoDifficulty)
                                              << "No difficulty was chosen, so the score cannot be entered.";
        QTest::newRow("no save folder")
            << failed(FileProblem::NoSaveFolder)
            << "Games cannot be saved: Zuppix has no folder of your own to keep them in (HOME is not set).";
        // Here the variable's name goes in as detail. The "no save folder" row above gives no
        // detail, yet its text also names HOME.
        QTest::newRow("no home folder") << failed(FileProblem::NoHomeFolder, QString(), "HOME")
                                        << "Zuppix cannot find a folder of your own for scores and saved games "
                                           "(HOME is not set). You can play, but nothing will be saved.";
        // The folder is the only fact given, and it is expected back in native separators.
        QTest::newRow("folder not made") << failed(FileProblem::CannotMakeFolder, Folder)
                                         << QStringLiteral("Cannot create the folder %1 for scores and saved games.")
                                                .arg(QDir::toNativeSeparators(Folder));

        QTest::newRow("empty name") << named(FileProblem::NameEmpty, "") << "Type a name for the game.";
        QTest::newRow("control character") << named(FileProblem::NameControl, "a\tb")
                                           << "A game name cannot contain control characters.";
        QTest::newRow("forbidden character")
            << named(FileProblem::NameForbidden, "a*") << "A game name cannot contain any of these characters: < > : \" / \\ | ? *";
        // 252 copies of 'x'. The text does not quote the name, so only the problem decides the
        // wording.
        QTest::newRow("too long") << named(FileProblem::NameTooLong, QString(252, u'x')) << "That game name is too long.";
        QTest::newRow("own file") << named(FileProblem::NameOwnFile, "filetable")
                                  << "\"filetable\" is the name of one of Zuppix's own files. Choose another name.";
        QTest::newRow("device") << named(FileProblem::NameDevice, "CON")
                                << "\"CON\" is a name the system keeps for a device. Choose another name.";
        QTest::newRow("listed, outside") << named(FileProblem::NameOutside, "../x")
                                         << "The name \"../x\" would lead outside the folder of saved games.";
        QTest::newRow("listed, own file") << named(FileProblem::NameNotAGame, "HighScores")
                                          << "\"HighScores\" is the name of one of Zuppix's own files, not of a saved game.";

        // Each game row quotes the name in quotes and the game file's shown path after a line
        // break.
        QTest::newRow("game missing") << named(FileProblem::GameMissing, "Ann", At("Ann.dat"))
                                      << "The saved game \"Ann\" cannot be loaded:\n" + Shown("Ann.dat") + " is missing.";
        QTest::newRow("game damaged") << named(FileProblem::GameDamaged, "Ann", At("Ann.dat"))
                                      << "The saved game \"Ann\" cannot be loaded:\n" + Shown("Ann.dat") + " is damaged.";
        QTest::newRow("all levels done")
            << named(FileProblem::GameAllDone, "Ann", At("Ann.dat"))
            << "The saved game \"Ann\" has all 15 levels completed: there is no level left to play.";
        // Named takes no detail, so the system's reason is set on the result afterwards. It must
        // appear after the line break, with a full stop added.
        FileResult stays = named(FileProblem::GameNotDeleted, "Ann", At("Ann.dat"));
        stays.detail = "Permission denied";
        QTest::newRow("game not deleted") << stays
                                          << "The game \"Ann\" was taken off the list, but " + Shown("Ann.dat")
                                                 + " could not be deleted:\nPermission denied.";

        // This overload of Failed takes a FileCause. With System, the detail is the system's own
        // text, quoted after the line break and closed with a full stop.
        QTest::newRow("cannot read") << FileResult::Failed(FileProblem::CannotRead, At("x.dat"), FileCause::System, "Permission denied")
                                     << "Cannot read file " + Shown("x.dat") + ":\nPermission denied.";
        // With IsFolder, NotAFile, PartlyWritten and NewerVersion no detail is given: the cause
        // alone picks the sentence after the path.
        QTest::newRow("read a folder") << FileResult::Failed(FileProblem::CannotRead, At("x.dat"), FileCause::IsFolder)
                                       << "Cannot read file " + Shown("x.dat") + ":\nit is a folder, not a file.";
        QTest::newRow("write a pipe") << FileResult::Failed(FileProblem::CannotWrite, At("x.dat"), FileCause::NotAFile)
                                      << "Cannot write file " + Shown("x.dat") + ":\nit is not a plain file.";
        QTest::newRow("disk full") << FileResult::Failed(FileProblem::CannotWrite, At("x.dat"), FileCause::PartlyWritten)
                                   << "Cannot write file " + Shown("x.dat")
                                          + ":\nnot all of it could be written (is the disk full?).";
        QTest::newRow("newer history")
            << FileResult::Failed(FileProblem::CannotWrite, At("Reactions.dat"), FileCause::NewerVersion)
            << "Cannot write file " + Shown("Reactions.dat") + ":\nit was written by a newer version of Zuppix.";
        // For TooLarge the detail carries the size in bytes as decimal text. The message shows it
        // through QLocale's formattedDataSize, so the expected text follows the test machine's
        // locale in the same way the message does.
        QTest::newRow("history larger than play makes")
            << FileResult::Failed(FileProblem::CannotRead, At("Reactions.dat"), FileCause::TooLarge, "68719476736")
            << "Cannot read file " + Shown("Reactions.dat") + ":\nit is "
                   + QLocale().formattedDataSize(68719476736) + ", far larger than play could ever make it, so Zuppix "
                   "does not read it.";
        // For ExportOwnFile the path slot holds the target as the player named it, and the detail
        // holds the own file's path, already in native separators. The target is quoted first,
        // then the own file.
        QTest::newRow("export to an own file")
            << failed(FileProblem::ExportOwnFile, "scores.csv", Shown("HighScores.dat"))
            << "Cannot export to scores.csv:\nit is " + Shown("HighScores.dat")
                   + ", one of Zuppix's own files. Nothing was written; choose another file.";
        // With no target name, the text speaks of the standard output in place of a file name.
        QTest::newRow("export on standard output to an own file")
            << failed(FileProblem::ExportOwnFile, QString(), Shown("Reactions.dat"))
            << "Cannot export to the standard output:\nit is " + Shown("Reactions.dat")
                   + ", one of Zuppix's own files. Nothing was written; choose another file.";
        // Without a path, NoHistoryFolder says there is no folder of the player's own. With a
        // path, as in the next row, it says that path is not a folder.
        QTest::newRow("no data folder") << failed(FileProblem::NoHistoryFolder)
                                        << "There is no data folder to read the reaction history from: Zuppix has no "
                                           "folder of your own to keep its files in.";
        QTest::newRow("data folder behind a file")
            << failed(FileProblem::NoHistoryFolder, At("x")) << "There is no data folder to read the reaction history from: "
                   + Shown("x") + " is not a folder.";
        // Only the file being written goes in. The expected text also names Zuppix.lock in that
        // same folder, so the message has to take the lock file's place from the path's folder.
        QTest::newRow("waiting for another copy")
            << failed(FileProblem::LockWaiting, At("Mine.dat"))
            << "Another copy of Zuppix holds the lock file " + Shown("Zuppix.lock") + ", so " + Shown("Mine.dat")
                   + " cannot be written yet. Zuppix waits for it to let go, and you can play on meanwhile.";
        QTest::newRow("stopped waiting")
            << failed(FileProblem::LockWaitStopped, At("HighScores.dat"))
            << Shown("HighScores.dat") + " was not written: you stopped waiting for another copy of Zuppix, which "
                   "holds the lock file " + Shown("Zuppix.lock") + ".";
        // For CannotWriteOutput the detail is quoted after the line break, just as for a file.
        QTest::newRow("standard output full") << failed(FileProblem::CannotWriteOutput, QString(), "No space left on device")
                                              << "Cannot write to the standard output:\nNo space left on device.";
        // With DataFile::Scores and a keptAs path, the read error is followed by a sentence saying
        // the file is kept when scores are next saved. The GameTable row below ends with a
        // different sentence, about the list of saved games.
        QTest::newRow("scores unreadable, kept later")
            << With(FileResult::Failed(FileProblem::CannotRead, At("HighScores.dat"), FileCause::System, "Input/output error"),
                    DataFile::Scores, At("HighScores.dat.unreadable"))
            << "Cannot read file " + Shown("HighScores.dat") + ":\nInput/output error.\nThe file will be kept as "
                   + Shown("HighScores.dat.unreadable") + " when scores are next saved.";
        QTest::newRow("table unreadable, kept later")
            << With(FileResult::Failed(FileProblem::CannotRead, At("filetable.dat"), FileCause::System, "Input/output error"),
                    DataFile::GameTable, At("filetable.dat.unreadable"))
            << "Cannot read file " + Shown("filetable.dat") + ":\nInput/output error.\nIt will be kept as "
                   + Shown("filetable.dat.unreadable") + " before the list of saved games is next written.";
        // The size and the kept-as sentence both appear, in that order, each on its own line.
        QTest::newRow("scores too large, kept later")
            << With(FileResult::Failed(FileProblem::CannotRead, At("HighScores.dat"), FileCause::TooLarge, "1153434"),
                    DataFile::Scores, At("HighScores.dat.damaged"))
            << "Cannot read file " + Shown("HighScores.dat") + ":\nit is " + QLocale().formattedDataSize(1153434)
                   + ", far larger than play could ever make it, so Zuppix does not read it.\nThe file will be kept as "
                   + Shown("HighScores.dat.damaged") + " when scores are next saved.";
        // A mended result has no cause or detail. The text reports the reset, then keeps the file
        // as with a read error.
        QTest::newRow("scores mended, kept later")
            << With(failed(FileProblem::ScoresMended, At("HighScores.dat")), DataFile::Scores, At("HighScores.dat.damaged"))
            << "Some high scores in " + Shown("HighScores.dat") + " could not be read and were reset.\n"
                   "The file will be kept as " + Shown("HighScores.dat.damaged") + " when scores are next saved.";
        // An empty keptAs drops the kept-as sentence entirely and leaves only the report of the
        // reset.
        QTest::newRow("empty scores mended") << With(failed(FileProblem::ScoresMended, At("HighScores.dat")), DataFile::Scores, "")
                                             << "Some high scores in " + Shown("HighScores.dat")
                                                    + " could not be read and were reset.";
        // A mended table adds that the game files remain, then the GameTable kept-as sentence.
        QTest::newRow("table mended")
            << With(failed(FileProblem::TableMended, At("filetable.dat")), DataFile::GameTable, At("filetable.dat.damaged"))
            << "Some names in " + Shown("filetable.dat") + " could not be read; only the saved games that could be read "
                   "are listed. Their files are all still there.\nIt will be kept as " + Shown("filetable.dat.damaged")
                   + " before the list of saved games is next written.";
        // Here keptAs is set straight on the result, with no DataFile. The message quotes both
        // paths and then the reason after the line break.
        FileResult aside = failed(FileProblem::CannotKeepAside, At("filetable.dat"), "No space left on device");
        aside.keptAs = At("filetable.dat.damaged");
        QTest::newRow("cannot keep aside") << aside
                                           << "Cannot keep " + Shown("filetable.dat") + " aside as "
                                                  + Shown("filetable.dat.damaged")
                                                  + " before replacing it:\nNo space left on device.";
        // The text names the folder, taken from the leftover's path, then the leftover's own path
        // and the reason after a colon.
        QTest::newRow("leftovers stay")
            << failed(FileProblem::LeftoversStay, At(".zuppix-a1B2c3.tmp"), "Permission denied")
            << "Zuppix could not remove what an interrupted save left in " + QDir::toNativeSeparators(Folder) + ":\n"
                   + Shown(".zuppix-a1B2c3.tmp") + ": Permission denied.";
    }
    // clang-format on
    void eachProblemIsWorded()
    {
        QFETCH(FileResult, result);
        QFETCH(QString, message);
        // Every row is checked through the overload that takes the whole result.
        QCOMPARE(FailureMessage(result), message);
        // Only rows with no path, name or detail are also checked through the overload that takes
        // the problem alone, because it has nothing else to fill in. For example, "table full" is
        // checked both ways, while "no home folder" is checked once because it carries "HOME" as
        // detail.
        if (result.path.isEmpty() && result.name.isEmpty() && result.detail.isEmpty())
            QCOMPARE(FailureMessage(result.problem), message);
    }
};

QTEST_GUILESS_MAIN(TestFileMessages)
#include "test_filemessages.moc"
