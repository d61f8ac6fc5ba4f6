// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/Leftovers.h"

#include "storage/OwnFiles.h"
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFile>

namespace zuppix::DataFiles {

QStringList Leftovers(const QString &folder)
{
    const QDir dir(folder);
    const QLatin1String oldLockHelper(OwnFiles::OldLockHelper);
    QStringList found;
    // Hidden and system files are listed too, so that a leftover so marked is still found.
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!OwnFiles::IsTemporaryName(name) && name != oldLockHelper)
            continue;
        const QString path = dir.filePath(name);
        SystemFiles::Kind kind = SystemFiles::Kind::Missing;
        unsigned mode = 0;
        // Only a plain file is returned: a link, folder or device with a matching name, or a name
        // whose kind cannot be read, is left alone.
        if (SystemFiles::NameKind(path, kind, mode) && kind == SystemFiles::Kind::Plain)
            found.append(path);
    }
    return found;
}

FileResult RemoveLeftovers(const QString &folder)
{
    FileResult result;
    for (const QString &path : Leftovers(folder)) {
        QFile leftover(path);
        // A failed removal does not stop the loop, so the other leftovers are still removed; the
        // result names only the first path that stayed.
        if (!leftover.remove() && result.ok)
            result = FileResult::Failed(FileProblem::LeftoversStay, path, leftover.errorString());
    }
    return result;
}

} // namespace zuppix::DataFiles
