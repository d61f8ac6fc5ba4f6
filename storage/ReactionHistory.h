// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/RecordFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zuppix {

// One block of one target: when it was hit (or its target ran out), where it
// was, and how long the player took.
struct ReactionRecord {
    qint64 utcSeconds = 0;  // seconds since 1970-01-01T00:00:00Z
    Difficulty difficulty = Difficulty::Beginner;
    qint8 level = 1;        // 1..15
    qint8 target = 1;       // 1..16 - level
    qint8 blocks = 1;       // blocks in the target, 1..5
    qint8 cell = 1;         // 1..25
    qint32 reactionMs = -1; // -1: the block was missed
    qint16 tryNumber = 1;   // the try of the level, from 1
    quint32 game = 0;       // the same for every block of one game

    bool hit() const { return reactionMs >= 0; }
    bool operator==(const ReactionRecord &) const = default;
};

// What a history file holds.
struct HistoryContents {
    bool exists = false;
    int version = 0;            // the version its first line names; 0 when that line is damaged
    QList<ReactionRecord> records;
    int damaged = 0;            // lines skipped because they could not be read
    bool partialTail = false;   // the last line has no end: a write was cut short
    FileResult result;          // !ok when the file exists but cannot be read
};

// The history of every reaction: an append-only text file beside the top-ten
// tables. Its first line names the format and version; then one line per
// block, written a target at a time under the data folder's lock. Nothing
// ever rewrites it: a damaged line stays and is skipped by the reader.
class ReactionHistory
{
public:
    static const QString FileName;
    static constexpr int Version = 1;

    // An empty folder keeps nothing: appending succeeds and reading finds nothing.
    explicit ReactionHistory(QString folder);

    QString path() const;

    // Appends the records as whole lines, in one write. A file left with a
    // cut-short last line gets that line ended first, so no record is glued
    // onto it. A file of a newer version is left alone.
    FileResult Append(const QList<ReactionRecord> &records) const;

    HistoryContents Read() const;

    // The lines of a file's bytes, as Read takes them.
    static HistoryContents Parse(QByteArrayView bytes);
    static QByteArray HeaderLine(int version = Version);
    static QByteArray Line(const ReactionRecord &record);

    // The records as RFC 4180 CSV, a header line first.
    static QByteArray CsvHeader();
    static void AppendCsv(QByteArray &out, const ReactionRecord &record);
    static QByteArray Csv(const QList<ReactionRecord> &records);
    // Writes that CSV to a file, whole or not at all.
    static FileResult ExportCsv(const QList<ReactionRecord> &records, const QString &path);

private:
    QString m_folder;
};

} // namespace zuppix
