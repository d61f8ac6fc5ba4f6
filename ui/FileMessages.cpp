// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/FileMessages.h"

#include "game/LevelTables.h"
#include "storage/FolderLock.h"
#include "storage/files/SystemFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

namespace zuppix::ui {

namespace {

using SystemFiles::Native;

// The lock file beside the file that was to change.
QString LockFile(const FileResult &result)
{
    // The lock's path is built from the folder of result.path and the lock file name kept by
    // DataFiles, so the message names the lock lying beside the file that was to change; the
    // joined path is passed through Native before it is shown.
    return Native(QFileInfo(result.path).dir().filePath(QString::fromLatin1(DataFiles::LockFileName)));
}

// Why the folder's lock could not be had.
QString LockCause(const FileResult &result)
{
    // Worked out once before the switch. The LockReadOnly branch does not use it, because there
    // the folder itself refused the write.
    const QString lock = LockFile(result);
    switch (result.problem) {
    case FileProblem::LockHeld:
        return QCoreApplication::translate("FileMessages",
                                           "another copy of Zuppix has held the lock file %1 for too long.")
            .arg(lock);
    case FileProblem::LockDiskFull:
        return QCoreApplication::translate("FileMessages", "the disk is full, so the lock file %1 cannot be made.")
            .arg(lock);
    // The folder holding the file is named, not the lock. absolutePath gives that folder even when
    // result.path is relative.
    case FileProblem::LockReadOnly:
        return QCoreApplication::translate("FileMessages", "the folder %1 cannot be written to.")
            .arg(Native(QFileInfo(result.path).absolutePath()));
    case FileProblem::LockNotAFile:
        return QCoreApplication::translate(
                   "FileMessages",
                   "%1, where Zuppix keeps its lock file, is a folder or something else that is not a "
                   "plain file. Remove or rename it.")
            .arg(lock);
    // Any other lock problem, LockFailed among them, shows the lock path followed by result.detail
    // as the system's own reason.
    default:
        return QCoreApplication::translate("FileMessages", "the lock file %1 cannot be made: %2.")
            .arg(lock, result.detail);
    }
}

// Why a file could not be read or written.
QString Cause(const FileResult &result)
{
    // Each named cause returns its own sentence. System breaks out to the final return of
    // result.detail, so the system's wording is shown as it stands.
    switch (result.cause) {
    case FileCause::System:
        break;
    case FileCause::IsFolder:
        return QCoreApplication::translate("FileMessages", "it is a folder, not a file");
    case FileCause::NotAFile:
        return QCoreApplication::translate("FileMessages", "it is not a plain file");
    case FileCause::PartlyWritten:
        return QCoreApplication::translate("FileMessages", "not all of it could be written (is the disk full?)");
    case FileCause::NewerVersion:
        return QCoreApplication::translate("FileMessages", "it was written by a newer version of Zuppix");
    case FileCause::TooLarge:
        // Here result.detail carries the file's size in bytes as text. toLongLong gives 0 if that
        // text is not a number, and formattedDataSize writes the size in the user's locale with
        // binary units: 5242880 shows as 5.00 MiB in English.
        return QCoreApplication::translate(
                   "FileMessages", "it is %1, far larger than play could ever make it, so Zuppix does not read it")
            .arg(QLocale().formattedDataSize(result.detail.toLongLong()));
    }
    return result.detail;
}

// Where a file that could not all be read will be kept, and when.
QString KeptLater(const FileResult &result)
{
    // With no kept copy there is nothing to promise. The empty string leaves a caller's message
    // unchanged when appended to it.
    if (result.keptAs.isEmpty())
        return QString();
    // Each text starts with a newline so that it follows the cause on a line of its own. Scores
    // and GameTable say when their copy is made, and Other falls through to the general wording
    // after the switch.
    switch (result.file) {
    case DataFile::Scores:
        return QCoreApplication::translate("FileMessages", "\nThe file will be kept as %1 when scores are next saved.")
            .arg(Native(result.keptAs));
    case DataFile::GameTable:
        return QCoreApplication::translate("FileMessages",
                                           "\nIt will be kept as %1 before the list of saved games is next written.")
            .arg(Native(result.keptAs));
    case DataFile::Other:
        break;
    }
    return QCoreApplication::translate("FileMessages", "\nThe file will be kept as %1 when it is next saved.")
        .arg(Native(result.keptAs));
}

} // namespace

// Also returned by FailureMessage for LockWaiting. %1 is the lock beside busy.path and %2 is the
// file that waits to be written.
QString WaitMessage(const FileResult &busy)
{
    return QCoreApplication::translate(
               "FileMessages",
               "Another copy of Zuppix holds the lock file %1, so %2 cannot be written yet. Zuppix "
               "waits for it to let go, and you can play on meanwhile.")
        .arg(LockFile(busy), Native(busy.path));
}

// The button caption shown with the wait message, translated in the same context.
QString StopWaitingText()
{
    return QCoreApplication::translate("FileMessages", "Stop Waiting");
}

// Names only the lock and not the game's file, unlike the LockWaitStopped text in FailureMessage.
QString NotSavedMessage(const FileResult &stopped)
{
    return QCoreApplication::translate(
               "FileMessages",
               "The game was not saved: you stopped waiting for another copy of Zuppix, which holds the "
               "lock file %1.")
        .arg(LockFile(stopped));
}

// Maps each FileProblem to one translated message; None gives an empty string. The two-string arg
// calls fill %1 and %2 in a single pass, so a path that itself contains "%2" is left as it is.
QString FailureMessage(const FileResult &result)
{
    const QString path = Native(result.path);
    switch (result.problem) {
    case FileProblem::None:
        return QString();
    case FileProblem::CannotRead:
        // Only a read failure appends KeptLater, since keptAs tells where an unreadable file will
        // be copied; CannotWrite shows the cause alone.
        return QCoreApplication::translate("FileMessages", "Cannot read file %1:\n%2.").arg(path, Cause(result))
            + KeptLater(result);
    case FileProblem::CannotWrite:
        return QCoreApplication::translate("FileMessages", "Cannot write file %1:\n%2.").arg(path, Cause(result));
    case FileProblem::CannotKeepAside:
        // result.detail here is the system's reason the copy failed, shown directly rather than
        // through Cause.
        return QCoreApplication::translate("FileMessages", "Cannot keep %1 aside as %2 before replacing it:\n%3.")
            .arg(path, Native(result.keptAs), result.detail);
    case FileProblem::ThroughLink:
        return QCoreApplication::translate(
                   "FileMessages",
                   "Cannot write file %1:\nit is a link to %2, and Zuppix does not write through links. "
                   "Nothing was changed.")
            .arg(path, result.detail);
    // All five lock problems share the heading. LockCause supplies the rest after the newline,
    // worded in lower case to continue it.
    case FileProblem::LockHeld:
    case FileProblem::LockDiskFull:
    case FileProblem::LockReadOnly:
    case FileProblem::LockNotAFile:
    case FileProblem::LockFailed:
        return QCoreApplication::translate("FileMessages", "Cannot write file %1:\n").arg(path) + LockCause(result);
    // Waiting is not yet a failure; the same text as WaitMessage is shown.
    case FileProblem::LockWaiting:
        return WaitMessage(result);
    case FileProblem::LockWaitStopped:
        return QCoreApplication::translate(
                   "FileMessages",
                   "%1 was not written: you stopped waiting for another copy of Zuppix, which holds the "
                   "lock file %2.")
            .arg(path, LockFile(result));
    // In this case result.detail holds the path the file will be kept as, not a reason, so it goes
    // through Native like the other paths.
    case FileProblem::MoreThanRead:
        return QCoreApplication::translate("FileMessages",
                                           "%1 holds more than Zuppix can read; what it could read is shown.\n"
                                           "The file will be kept as %2 when it is next saved.")
            .arg(path, Native(result.detail));
    case FileProblem::LeftoversStay:
        // QFileInfo::path gives the folder of the file as written, possibly relative. The file
        // itself comes second and the system's reason third.
        return QCoreApplication::translate("FileMessages",
                                           "Zuppix could not remove what an interrupted save left in %1:\n%2: %3.")
            .arg(Native(QFileInfo(result.path).path()), path, result.detail);
    // A table that was partly reset may also have a copy to keep, so KeptLater is appended as it
    // is for CannotRead.
    case FileProblem::ScoresMended:
        return QCoreApplication::translate("FileMessages", "Some high scores in %1 could not be read and were reset.")
                   .arg(path)
            + KeptLater(result);
    case FileProblem::TableMended:
        return QCoreApplication::translate(
                   "FileMessages",
                   "Some names in %1 could not be read; only the saved games that could be read are "
                   "listed. Their files are all still there.")
                   .arg(path)
            + KeptLater(result);
    // result.detail names the environment variable that was not set.
    case FileProblem::NoHomeFolder:
        return QCoreApplication::translate(
                   "FileMessages",
                   "Zuppix cannot find a folder of your own for scores and saved games (%1 is not set). "
                   "You can play, but nothing will be saved.")
            .arg(result.detail);
    case FileProblem::CannotMakeFolder:
        return QCoreApplication::translate("FileMessages", "Cannot create the folder %1 for scores and saved games.")
            .arg(path);
    case FileProblem::NoSaveFolder:
        return QCoreApplication::translate("FileMessages",
                                           "Games cannot be saved: Zuppix has no folder of your own to keep them in "
                                           "(HOME is not set).");
    // From here to NameTooLong the messages read no field of result.
    case FileProblem::NoLevelDone:
        return QCoreApplication::translate("FileMessages",
                                           "You must complete at least 1 level before you can save the game.");
    case FileProblem::GameComplete:
        return QCoreApplication::translate("FileMessages", "You cannot save a completed game.");
    case FileProblem::NoDifficulty:
        return QCoreApplication::translate("FileMessages", "No difficulty was chosen, so the score cannot be entered.");
    case FileProblem::SaveNoDifficulty:
        return QCoreApplication::translate("FileMessages", "Choose a difficulty before saving the game.");
    case FileProblem::TableFull:
        return QCoreApplication::translate("FileMessages", "Zuppix cannot save more than 100 game files");
    case FileProblem::NoSavedGames:
        return QCoreApplication::translate("FileMessages", "No game files are currently saved");
    case FileProblem::NameEmpty:
        return QCoreApplication::translate("FileMessages", "Type a name for the game.");
    case FileProblem::NameControl:
        return QCoreApplication::translate("FileMessages", "A game name cannot contain control characters.");
    case FileProblem::NameForbidden:
        return QCoreApplication::translate("FileMessages",
                                           "A game name cannot contain any of these characters: < > : \" / \\ | ? *");
    case FileProblem::NameTooLong:
        return QCoreApplication::translate("FileMessages", "That game name is too long.");
    // The name-check results quote result.name, the name the user typed, and not a path.
    case FileProblem::NameOwnFile:
        return QCoreApplication::translate("FileMessages",
                                           "\"%1\" is the name of one of Zuppix's own files. Choose another name.")
            .arg(result.name);
    case FileProblem::NameDevice:
        return QCoreApplication::translate("FileMessages",
                                           "\"%1\" is a name the system keeps for a device. Choose another name.")
            .arg(result.name);
    case FileProblem::NameOutside:
        return QCoreApplication::translate("FileMessages",
                                           "The name \"%1\" would lead outside the folder of saved games.")
            .arg(result.name);
    case FileProblem::NameNotAGame:
        return QCoreApplication::translate("FileMessages",
                                           "\"%1\" is the name of one of Zuppix's own files, not of a saved game.")
            .arg(result.name);
    // The game's name and the path of its file are both shown, so the user can find the file.
    case FileProblem::GameMissing:
        return QCoreApplication::translate("FileMessages", "The saved game \"%1\" cannot be loaded:\n%2 is missing.")
            .arg(result.name, path);
    case FileProblem::GameDamaged:
        return QCoreApplication::translate("FileMessages", "The saved game \"%1\" cannot be loaded:\n%2 is damaged.")
            .arg(result.name, path);
    // The second arg call is chained on its own because it fills %2 with the number LevelCount.
    case FileProblem::GameAllDone:
        return QCoreApplication::translate(
                   "FileMessages", "The saved game \"%1\" has all %2 levels completed: there is no level left to play.")
            .arg(result.name)
            .arg(LevelCount);
    case FileProblem::ExportOwnFile:
        // An empty path stands for the standard output. result.detail says which of the program's
        // own files the target is.
        return (path.isEmpty() ? QCoreApplication::translate("FileMessages", "Cannot export to the standard output:\n")
                               : QCoreApplication::translate("FileMessages", "Cannot export to %1:\n").arg(path))
            + QCoreApplication::translate(
                  "FileMessages", "it is %1, one of Zuppix's own files. Nothing was written; choose another file.")
                  .arg(result.detail);
    case FileProblem::NoHistoryFolder:
        // An empty path means there is no home folder at all; otherwise the given path exists but
        // is not a folder.
        if (path.isEmpty())
            return QCoreApplication::translate(
                "FileMessages",
                "There is no data folder to read the reaction history from: Zuppix has no folder "
                "of your own to keep its files in.");
        return QCoreApplication::translate(
                   "FileMessages", "There is no data folder to read the reaction history from: %1 is not a folder.")
            .arg(path);
    case FileProblem::CannotWriteOutput:
        return QCoreApplication::translate("FileMessages", "Cannot write to the standard output:\n%1.")
            .arg(result.detail);
    case FileProblem::GameNotDeleted:
        // The list entry is already gone, so only the file's deletion failed; result.detail gives
        // the system's reason.
        return QCoreApplication::translate("FileMessages",
                                           "The game \"%1\" was taken off the list, but %2 could not be deleted:\n%3.")
            .arg(result.name, path, result.detail);
    }
    // Reached only by a problem value outside every case above.
    return QString();
}

QString FailureMessage(FileProblem problem)
{
    // For problems whose message reads no path, name or detail from the result.
    return FailureMessage(FileResult::Failed(problem));
}

QString KeptMessage(const FileResult &result)
{
    // Each kept file gives one paragraph, and paragraphs are joined with blank lines; an empty
    // kept list gives an empty string.
    QStringList told;
    for (const KeptFile &kept : result.kept) {
        QString what;
        switch (kept.why) {
        case KeptFile::Why::Unlisted:
            what = QCoreApplication::translate("FileMessages",
                                               "%1 held a saved game that was not in the list of saved games.");
            break;
        case KeptFile::Why::Damaged:
            what = QCoreApplication::translate("FileMessages", "%1 could not be read as one of Zuppix's own files.");
            break;
        case KeptFile::Why::Unreadable:
            what = QCoreApplication::translate("FileMessages", "%1 could not be read.");
            break;
        }
        // The reason sentence takes the file's path, then the sentence naming its kept copy is
        // appended to it.
        told.append(what.arg(Native(kept.file))
                    + QCoreApplication::translate("FileMessages", " It was kept as %1 before it was replaced.")
                          .arg(Native(kept.keptAs)));
    }
    return told.join(QStringLiteral("\n\n"));
}

QString HistoryMessage(const FileResult &result)
{
    // On success, any files kept aside come first, followed by the note that a new history starts
    // now.
    if (result.ok)
        return KeptMessage(result)
            + QCoreApplication::translate("FileMessages",
                                          "\nYour reaction times are recorded in a new history from now on.");
    // On failure: the failure text, then the kept files after a blank line only when there are
    // some, then a closing line chosen by the cause.
    QString message = FailureMessage(result);
    if (!result.kept.isEmpty())
        message += QStringLiteral("\n\n") + KeptMessage(result);
    // A file written by a newer version is left untouched, so recording stays off for as long as
    // this version is played, not until the file is repaired.
    if (result.cause == FileCause::NewerVersion)
        return message
            + QCoreApplication::translate("FileMessages",
                                          "\nZuppix leaves it as it is, so your reaction times are not recorded while "
                                          "you play this version.");
    // Every other failure is expected to be put right by the user, after which recording resumes.
    return message
        + QCoreApplication::translate("FileMessages",
                                      "\nUntil that is put right, your reaction times are not recorded.");
}

} // namespace zuppix::ui
