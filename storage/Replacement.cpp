// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/Replacement.h"

#include "storage/OwnFiles.h"
#include "storage/TemporaryFile.h"
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace zuppix::DataFiles {

using namespace SystemFiles;

namespace {

// Where the bytes of a replacement really go.
struct Target {
    QString path; // the file to replace
    bool exists = false;
    unsigned mode = 0;
};

std::optional<Target> Resolve(const QString &path, FileResult &problem)
{
    Kind own = Kind::Missing;
    unsigned mode = 0;
    if (!NameKind(path, own, mode)) {
        problem = WriteError(path, errno);
        return std::nullopt;
    }
    switch (own) {
    case Kind::Missing:
        return Target {path, false, 0};
    case Kind::Plain:
        return Target {path, true, mode};
    case Kind::Folder:
        problem = WriteError(path, FileCause::IsFolder);
        return std::nullopt;
    case Kind::Other:
        problem = WriteError(path, FileCause::NotAFile);
        return std::nullopt;
    case Kind::Link:
        break;
    }
    // A save replaces a name in the folder in one rename. Through a link that
    // would mean a temporary file and a kept copy beside whatever the link
    // leads to, outside the folder, or cutting the player's link: neither is
    // ours to do, so nothing is written.
    problem = FileResult::Failed(FileProblem::ThroughLink, path, Native(QFileInfo(path).symLinkTarget()));
    return std::nullopt;
}

// Writes data into a new temporary file beside target, synced to disk.
FileResult WriteTemporary(const QString &shownPath, const Target &target, const QByteArray &data, QString &temporary)
{
    const QString folder = QFileInfo(target.path).absolutePath();
    const int fd = CreateTemporary(folder, 0666, temporary);
    if (fd < 0)
        return WriteError(shownPath, errno);
    FileResult result;
    if (target.exists)
        KeepMode(fd, target.mode);
    if (const int error = WriteAll(fd, data); error != 0)
        result = DiskFull(error) ? WriteError(shownPath, FileCause::PartlyWritten) : WriteError(shownPath, error);
    if (const int error = result.ok ? Sync(fd) : 0; error != 0)
        result = WriteError(shownPath, error);
    if (Close(fd) != 0 && result.ok)
        result = WriteError(shownPath, errno);
    if (!result.ok)
        RemoveName(temporary);
    return result;
}

// A second name for the file, without copying when the file system allows.
bool LinkOrCopy(const QString &from, const QString &to, int &error)
{
    if (LinkName(from, to) == 0)
        return true;
    error = errno;
    if (error == EEXIST)
        return false;
    if (QFile::copy(from, to))
        return true;
    if (QFileInfo::exists(to))
        error = EEXIST;
    return false;
}

struct Step {
    Replacement file;
    Target target;
    QString temporary;
    QString keptAside; // set once the old file has its second name
    QString backup;    // the old file's own bytes, while a later step may still fail
    bool renamed = false;
};

void Undo(QList<Step> &steps)
{
    for (qsizetype i = steps.size() - 1; i >= 0; --i) {
        Step &step = steps[i];
        if (step.renamed) {
            if (!step.backup.isEmpty())
                RenameOver(step.backup, step.target.path);
            else if (!step.target.exists)
                RemoveName(step.target.path);
        } else if (!step.temporary.isEmpty()) {
            RemoveName(step.temporary);
        }
        if (!step.backup.isEmpty())
            RemoveName(step.backup);
        if (!step.keptAside.isEmpty())
            RemoveName(step.keptAside);
    }
}

} // namespace

QString KeptAsidePath(const QString &path, KeptFile::Why why)
{
    const QString first = path + u'.' + OwnFiles::KeptAsideWord(why);
    QString candidate = first;
    for (int n = 2; QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink(); ++n)
        candidate = first + u'-' + QString::number(n);
    return candidate;
}

FileResult Replace(const QList<Replacement> &files)
{
    QList<Step> steps;
    for (const Replacement &file : files) {
        FileResult problem;
        const std::optional<Target> target = Resolve(file.path, problem);
        if (!target)
            return problem;
        // A read-only file stays as it is, as the player meant it.
        if (target->exists && !Writable(target->path))
            return WriteError(file.path, errno);
        steps.append({file, *target, {}, {}, {}, false});
    }

    for (Step &step : steps) {
        if (const FileResult written = WriteTemporary(step.file.path, step.target, step.file.data, step.temporary);
            !written.ok) {
            step.temporary.clear();
            Undo(steps);
            return written;
        }
    }

    for (Step &step : steps) {
        if (!step.file.keepAside || !step.target.exists)
            continue;
        int error = 0;
        QString aside;
        bool kept = false;
        for (int attempt = 0; attempt < 100 && !kept; ++attempt) {
            aside = KeptAsidePath(step.file.path, *step.file.keepAside);
            kept = LinkOrCopy(step.target.path, aside, error);
            if (!kept && error != EEXIST)
                break;
        }
        if (!kept) {
            Undo(steps);
            FileResult refused = FileResult::Failed(FileProblem::CannotKeepAside, step.file.path, SystemText(error));
            refused.keptAs = aside;
            return refused;
        }
        step.keptAside = aside;
    }

    // With more than one file, each old file keeps a second name until all
    // are in place, so a failure halfway can put the first ones back. Without
    // that second name nothing is replaced.
    if (steps.size() > 1) {
        for (Step &step : steps) {
            if (!step.target.exists)
                continue;
            const QString folder = QFileInfo(step.target.path).absolutePath();
            int error = EEXIST;
            for (int attempt = 0; attempt < 100 && step.backup.isEmpty() && error == EEXIST; ++attempt) {
                const QString backup = QDir(folder).filePath(TemporaryName());
                if (LinkOrCopy(step.target.path, backup, error))
                    step.backup = backup;
            }
            if (step.backup.isEmpty()) {
                Undo(steps);
                return WriteError(step.file.path, error);
            }
        }
    }

    for (Step &step : steps) {
        if (RenameOver(step.temporary, step.target.path) != 0) {
            const int error = errno;
            Undo(steps);
            return WriteError(step.file.path, error);
        }
        step.renamed = true;
    }
    FileResult done;
    for (Step &step : steps) {
        if (!step.backup.isEmpty())
            RemoveName(step.backup);
        SyncFolder(QFileInfo(step.target.path).absolutePath());
        if (!step.keptAside.isEmpty())
            done.kept.append({step.file.path, step.keptAside, *step.file.keepAside});
    }
    return done;
}

FileResult MoveAside(const QString &path, KeptFile::Why why)
{
    int error = EEXIST;
    QString aside;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        aside = KeptAsidePath(path, why);
        // A second name, then the first one gone: never over another file.
        // Where the file system has no second names, a rename to the free name.
        if (LinkName(path, aside) == 0) {
            RemoveName(path);
            error = 0;
        } else if (errno == EEXIST) {
            error = EEXIST;
        } else {
            error = RenameOver(path, aside) == 0 ? 0 : errno;
        }
    }
    if (error != 0) {
        FileResult refused = FileResult::Failed(FileProblem::CannotKeepAside, path, SystemText(error));
        refused.keptAs = aside;
        return refused;
    }
    SyncFolder(QFileInfo(path).absolutePath());
    FileResult done;
    done.kept.append({path, aside, why});
    return done;
}

} // namespace zuppix::DataFiles
