// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// What every reader of outside data must hold to, whatever the bytes: it
// reads without crashing or hanging, and what it read writes back to a file
// that reads the same. Each check returns "" when all is well, otherwise a
// description of the fault. The fuzz targets and the regression tests share
// them, so a kept input is replayed against exactly what found it.
namespace zuppix::ReadChecks {

// The lines and fields of the text record format.
QString RecordLines(const QByteArray &data);
// data as HighScores.dat in folder.
QString HighScoresFile(const QString &folder, const QByteArray &data);
// data as filetable.dat in folder.
QString FileTable(const QString &folder, const QByteArray &data);
// data as a saved game's file in folder.
QString SavedGameFile(const QString &folder, const QByteArray &data);
// data as the reaction history in folder, read and then appended to.
QString HistoryFile(const QString &folder, const QByteArray &data);

} // namespace zuppix::ReadChecks
