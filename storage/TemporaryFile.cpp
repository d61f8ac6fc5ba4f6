// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/TemporaryFile.h"

#include "storage/OwnFiles.h"
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace zuppix::DataFiles {

QString TemporaryName()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = QLatin1String(OwnFiles::TemporaryPrefix);
    for (int i = 0; i < OwnFiles::TemporaryRandomLength; ++i)
        name += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof(alphabet) - 1))]);
    return name + QLatin1String(OwnFiles::TemporarySuffix);
}

int CreateTemporary(const QString &folder, unsigned mode, QString &created)
{
    // Only a name that already exists is retried; any other failure returns at once with errno as
    // OpenNew left it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = QDir(folder).filePath(TemporaryName());
        const int fd = SystemFiles::OpenNew(created, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

Temporary::Temporary(const QString &target)
    : m_target(target)
{
    SystemFiles::Kind kind = SystemFiles::Kind::Missing;
    unsigned mode = 0;
    // A failed NameKind leaves kind Missing, so no mode is copied and the temporary keeps its
    // creation mode.
    SystemFiles::NameKind(target, kind, mode);
    m_handle = CreateTemporary(QFileInfo(target).absolutePath(), 0666, m_path);
    if (m_handle < 0) {
        m_error = errno;
        m_path.clear();
        return;
    }
    if (kind == SystemFiles::Kind::Plain)
        SystemFiles::KeepMode(m_handle, mode);
}

// A temporary never put in place is closed and its name removed, so an abandoned write leaves
// nothing behind.
Temporary::~Temporary()
{
    if (m_handle >= 0)
        SystemFiles::Close(m_handle);
    if (!m_path.isEmpty())
        SystemFiles::RemoveName(m_path);
}

int Temporary::PutInPlace()
{
    if (m_handle < 0)
        return m_error;
    int error = SystemFiles::Sync(m_handle);
    if (SystemFiles::Close(m_handle) != 0 && error == 0)
        error = errno;
    // From here the handle counts as closed even if Close failed, so the destructor never closes
    // it twice.
    m_handle = -1;
    if (error == 0 && SystemFiles::RenameOver(m_path, m_target) != 0)
        error = errno;
    // On failure m_path stays set, so the destructor still removes the temporary.
    if (error != 0)
        return error;
    m_path.clear();
    SystemFiles::SyncFolder(QFileInfo(m_target).absolutePath());
    return 0;
}

} // namespace zuppix::DataFiles
