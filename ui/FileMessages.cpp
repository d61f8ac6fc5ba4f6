// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/FileMessages.h"

#include "storage/DataFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zuppix::ui {

namespace {

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Why the folder's lock could not be had; it lies beside the file that was to change.
QString LockCause(const FileResult &result)
{
    const QString lock = Native(QFileInfo(result.path).dir().filePath(QString::fromLatin1(DataFiles::LockFileName)));
    switch (result.problem) {
    case FileProblem::LockHeld:
        return QStringLiteral("another copy of Zuppix has held the lock file %1 for too long.").arg(lock);
    case FileProblem::LockDiskFull:
        return QStringLiteral("the disk is full, so the lock file %1 cannot be made.").arg(lock);
    case FileProblem::LockReadOnly:
        return QStringLiteral("the folder %1 cannot be written to.").arg(Native(QFileInfo(result.path).absolutePath()));
    case FileProblem::LockNotAFile:
        return QStringLiteral("%1, where Zuppix keeps its lock file, is a folder or something else that is not a "
                              "plain file. Remove or rename it.")
            .arg(lock);
    default:
        return QStringLiteral("the lock file %1 cannot be made: %2.").arg(lock, result.detail);
    }
}

} // namespace

QString FailureMessage(const FileResult &result)
{
    switch (result.problem) {
    case FileProblem::None:
        return result.message;
    case FileProblem::ThroughLink:
        return QStringLiteral("Cannot write file %1:\nit is a link to %2, and Zuppix does not write through links. "
                              "Nothing was changed.")
            .arg(Native(result.path), result.detail);
    case FileProblem::LockHeld:
    case FileProblem::LockDiskFull:
    case FileProblem::LockReadOnly:
    case FileProblem::LockNotAFile:
    case FileProblem::LockFailed:
        return QStringLiteral("Cannot write file %1:\n").arg(Native(result.path)) + LockCause(result);
    case FileProblem::MoreThanRead:
        return QStringLiteral("%1 holds more than Zuppix can read; what it could read is shown.\n"
                              "The file will be kept as %2 when it is next saved.")
            .arg(Native(result.path), Native(result.detail));
    case FileProblem::LeftoversStay:
        return QStringLiteral("Zuppix could not remove what an interrupted save left in %1:\n%2.")
            .arg(Native(result.path), result.detail);
    }
    return result.message;
}

QString KeptMessage(const FileResult &result)
{
    QStringList told;
    for (const KeptFile &kept : result.kept) {
        QString what;
        switch (kept.why) {
        case KeptFile::Why::Unlisted:
            what = QStringLiteral("%1 held a saved game that was not in the list of saved games.");
            break;
        case KeptFile::Why::Damaged:
            what = QStringLiteral("%1 could not be read as one of Zuppix's own files.");
            break;
        case KeptFile::Why::Unreadable:
            what = QStringLiteral("%1 could not be read.");
            break;
        }
        told.append(what.arg(Native(kept.file))
                    + QStringLiteral(" It was kept as %1 before it was replaced.").arg(Native(kept.keptAs)));
    }
    return told.join(QStringLiteral("\n\n"));
}

} // namespace zuppix::ui
