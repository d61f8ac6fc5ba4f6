// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

namespace zuppix {

// The few system calls the data files are changed with, one half for POSIX
// systems and one for Windows; each failure leaves errno set. Windows keeps
// no permission bits but read-only, has no folder to sync, and replaces a
// file by name only through MoveFileEx.
namespace SystemFiles {

// What stands at a path.
enum class Kind { Missing, Plain, Folder, Link, Other };

// What stands at path itself: a link is not followed. False, with errno
// set, when the system could not tell.
bool NameKind(const QString &path, Kind &kind, unsigned &mode);

// A new file, never one that is there already: the handle, or -1.
int OpenNew(const QString &path, unsigned mode);
// An existing file opened to read and write, or with `create` a new one: the
// handle, or -1. Where the system can say so, a link is refused.
int OpenForUpdate(const QString &path, bool create);
int Close(int handle);
// The new file keeps the old one's permissions, but always stays readable
// and writable by its owner.
void KeepMode(int handle, unsigned mode);
qint64 SizeOf(int handle);
// Reads up to size bytes from `at` on: how many, or -1.
qint64 ReadAt(int handle, qint64 at, char *into, qsizetype size);
bool SeekTo(int handle, qint64 at);
// Cuts the file back to size: 0, or -1.
int CutTo(int handle, qint64 size);
// Writes some of size bytes at the file's position: how many, or -1.
qint64 WriteSome(int handle, const char *data, qsizetype size);
// Writes all of data at the file's position: 0, or the errno of the write
// that failed (ENOSPC when the disk took none of it).
int WriteAll(int handle, QByteArrayView data);
// Writes what the file holds to the disk: 0 or errno.
int Sync(int handle);

// A second name for a file: 0, or -1.
int LinkName(const QString &from, const QString &to);
// Renames from over to in one step: 0, or -1.
int RenameOver(const QString &from, const QString &to);
void RemoveName(const QString &path);
bool Writable(const QString &path);
// Writes the folder's entries to the disk, so that a rename in it lasts.
void SyncFolder(const QString &folder);
// Whether an errno says the disk or the player's quota is full.
bool DiskFull(int error);

// One try at the lock file's lock.
enum class LockTry { Held, Busy, Failed };
// On Held, handle holds the lock until Unlock; on Failed, problem says why.
LockTry TryLock(const QString &path, qintptr &handle, FileResult &problem);
void Unlock(const QString &path, qintptr handle);

// The system's own words for an errno.
QString SystemText(int error);
// A path as the system writes it, for the player to read.
QString Native(const QString &path);
// A file that could not be written: the system's cause (an errno), or one
// of ours.
FileResult WriteError(const QString &path, int error);
FileResult WriteError(const QString &path, FileCause cause);

} // namespace SystemFiles

} // namespace zuppix
