// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zuppix {

// Whole files are replaced in one step, never through a link that leads
// nowhere or to something that is not a plain file.
namespace DataFiles {

// A file to replace. An old file that could not be read, or is not ours to
// lose, is kept beside itself under `<name>.<why>` before it is replaced, so
// nothing in it is lost.
struct Replacement {
    QString path;
    QByteArray data;
    std::optional<KeptFile::Why> keepAside; // none when the old file is sound
};

// Replaces every file or none: a failure leaves each file byte for byte as
// it was. A missing file or a plain file is replaced; a link of any kind, or
// anything else in the file's place (a folder, a pipe, a device), is refused.
// On success the result lists the old files kept aside.
FileResult Replace(const QList<Replacement> &files);

// Keeps a file aside by moving it to the first free `<path>.<why>`: nothing
// is copied, and its name is free for a new file. The caller holds the
// folder's lock. On success the result lists the file kept aside; a file
// that could not be moved is CannotKeepAside.
FileResult MoveAside(const QString &path, KeptFile::Why why);

// Where a file would be kept aside now: the first free `<path>.<why>`,
// `<path>.<why>-2`, ...
QString KeptAsidePath(const QString &path, KeptFile::Why why);

} // namespace DataFiles

} // namespace zuppix
