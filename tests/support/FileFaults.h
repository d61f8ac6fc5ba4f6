// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

// Disk faults that hold for root too, who ignores permission bits (CI runs
// the tests as root): each lasts as long as its object. POSIX only.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QString>

#include <csignal>
#include <memory>
#include <utility>

#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

namespace faults {

inline constexpr uid_t Nobody = 65534;

// While it lives the process acts as an unprivileged user when it runs as
// root (effective ids only, so it can change back).
class ActAsNobody
{
public:
    ActAsNobody()
    {
        if (::geteuid() == 0) {
            m_switched = ::setegid(Nobody) == 0 && ::seteuid(Nobody) == 0;
            if (!m_switched)
                ::setegid(0);
        }
    }
    ~ActAsNobody()
    {
        if (m_switched) {
            ::seteuid(0);
            ::setegid(0);
        }
    }
    ActAsNobody(const ActAsNobody &) = delete;
    ActAsNobody &operator=(const ActAsNobody &) = delete;

private:
    bool m_switched = false;
};

// No file in the folder can be created, replaced or removed, while its files
// stay readable. The folders above it, up to the temporary folder, are opened
// to the unprivileged user meanwhile.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString folder)
        : m_folder(std::move(folder))
    {
        const QString own = QDir(m_folder).canonicalPath();
        const QString top = QDir(QDir::tempPath()).canonicalPath() + u'/';
        for (QString path = own; path == own || path.startsWith(top); path = QFileInfo(path).path()) {
            struct stat info {};
            if (::stat(QFile::encodeName(path).constData(), &info) != 0)
                break;
            const mode_t mode = info.st_mode & 07777;
            m_modes.append({path, mode});
            ::chmod(QFile::encodeName(path).constData(), path == own ? 0555 : mode | 0055);
        }
        m_nobody = std::make_unique<ActAsNobody>();
    }
    ~ReadOnlyFolder()
    {
        m_nobody.reset();
        for (const auto &[path, mode] : std::as_const(m_modes))
            ::chmod(QFile::encodeName(path).constData(), mode);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // Whether writes are really refused here while the files stay readable;
    // a test that needs the fault skips without it.
    bool effective() const
    {
        QFile probe(QDir(m_folder).filePath(QStringLiteral("probe")));
        if (probe.open(QIODevice::WriteOnly))
            return false;
        const QFileInfoList files = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden);
        for (const QFileInfo &file : files) {
            if (!QFile(file.filePath()).open(QIODevice::ReadOnly))
                return false;
        }
        return true;
    }

private:
    QString m_folder;
    QList<QPair<QString, mode_t>> m_modes;
    std::unique_ptr<ActAsNobody> m_nobody;
};

// A full disk without a small file system to fill: every file the process
// writes is limited to a few bytes, and the signal that would end it is ignored.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes = 4)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tight = m_old;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
};

// The file cannot be read: as root the folder and the file pass to the
// unprivileged user, who acts meanwhile.
class UnreadableFile
{
public:
    UnreadableFile(const QString &folder, const QString &path)
    {
        if (::geteuid() == 0) {
            for (const QString &owned : {folder, path})
                ::chown(QFile::encodeName(owned).constData(), Nobody, Nobody);
            m_nobody = std::make_unique<ActAsNobody>();
        }
        m_effective = !QFile(path).open(QIODevice::ReadOnly);
    }
    bool effective() const { return m_effective; }

private:
    std::unique_ptr<ActAsNobody> m_nobody;
    bool m_effective = false;
};

// The next file the process opens fails until lifted: a write that cannot
// even start, while the file itself stays readable.
class OpenFileLimit
{
public:
    OpenFileLimit()
    {
        getrlimit(RLIMIT_NOFILE, &m_old);
        // Every descriptor below the lowest free one is taken.
        const int lowestFree = ::open("/dev/null", O_RDONLY);
        ::close(lowestFree);
        rlimit tight = m_old;
        tight.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &tight);
    }
    ~OpenFileLimit() { Lift(); }
    void Lift() { setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old {};
};

} // namespace faults
