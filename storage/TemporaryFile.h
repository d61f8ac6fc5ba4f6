// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zuppix::DataFiles {

// A file written beside the file it is to replace, then put in its place in
// one rename, so that the file is either as it was or whole and new. It is
// made with the replaced file's permissions, and goes unless put in place.
class Temporary
{
public:
    explicit Temporary(const QString &target);
    ~Temporary();
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;

    // The open file, or -1 when it could not be made (error() says why).
    int handle() const { return m_handle; }
    int error() const { return m_error; }
    // Writes it to the disk and renames it over the target: 0, or the errno
    // of the step that failed (the target then stays as it was).
    int PutInPlace();

private:
    QString m_target;
    QString m_path;
    int m_handle = -1;
    int m_error = 0;
};

// Makes a new temporary file in folder under a free name, which `created`
// gets: the handle, or -1 with errno set.
int CreateTemporary(const QString &folder, unsigned mode, QString &created);
// A new name for a temporary file: the game's own prefix and
// suffix round random letters and digits.
QString TemporaryName();

} // namespace zuppix::DataFiles
