// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
// What the POSIX and Windows halves of the file layer share.
#include "storage/files/SystemFiles.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zuppix::SystemFiles {

int WriteAll(int handle, QByteArrayView data)
{
    qsizetype written = 0;
    while (written < data.size()) {
        const qint64 n = WriteSome(handle, data.data() + written, std::min<qsizetype>(data.size() - written, 1 << 30));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        // A write that takes nothing has no room left.
        if (n == 0)
            return ENOSPC;
        written += n;
    }
    return 0;
}

QString SystemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

FileResult WriteError(const QString &path, int error)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, FileCause::System, SystemText(error));
}

FileResult WriteError(const QString &path, FileCause cause)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, cause);
}

} // namespace zuppix::SystemFiles
