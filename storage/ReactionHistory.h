// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/LevelTables.h"
#include "storage/RecordFormat.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>

#include <memory>

namespace zuppix {

// One block of one target: when it was hit (or its target ran out), where it
// was, and how long the player took.
struct ReactionRecord {
    qint64 utcSeconds = 0; // seconds since 1970-01-01T00:00:00Z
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

// What the first line of a history says about the file.
enum class HistoryHeader {
    None,    // the file is empty
    Ours,    // exactly the header this version writes
    Newer,   // the header of a later version: a higher version, or fields this one does not know
    Damaged, // anything else: not a history's header, or one that no version writes
};

// What reading a history found, besides its records.
struct HistoryScan {
    bool exists = false;
    HistoryHeader header = HistoryHeader::None;
    int version = 0;          // the version its first line names; 0 when that line is damaged
    qint64 recordCount = 0;   // records read
    int damaged = 0;          // lines skipped because they could not be read
    bool partialTail = false; // the last line has no end: a write was cut short
    FileResult result;        // !ok when the file exists but cannot be read
};

// A whole history in memory.
struct HistoryContents : HistoryScan {
    QList<ReactionRecord> records;
};

// Reads a history a line at a time through a buffer of fixed size, so that a
// file of any length is read in the same memory.
class HistoryReader
{
public:
    static constexpr qsizetype DefaultChunk = 256 * 1024;

    // The file at path; a missing one reads as an empty history.
    explicit HistoryReader(const QString &path, qsizetype chunk = DefaultChunk);
    // Bytes already in memory, read as the file would be.
    explicit HistoryReader(QByteArrayView bytes, qsizetype chunk = DefaultChunk);
    ~HistoryReader();
    HistoryReader(const HistoryReader &) = delete;
    HistoryReader &operator=(const HistoryReader &) = delete;

    // The next readable record; false at the end, or when the file cannot be
    // read (scan().result says why).
    bool Next(ReactionRecord &record);
    // Complete once Next has returned false.
    const HistoryScan &scan() const { return m_scan; }

private:
    bool Fill();
    bool Take(QByteArrayView line, bool overlong, ReactionRecord &record);

    std::unique_ptr<QFile> m_file;
    QByteArrayView m_bytes; // the bytes still to read, without a file
    qsizetype m_chunk;
    QByteArray m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_skipping = false; // inside a line too long to be a record
    bool m_first = true;
    HistoryScan m_scan;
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
    // A game a day for a hundred years makes about 700 MB; a larger file is
    // not one that play made, and is neither read nor appended to.
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;
    // No line of any version is this long; a longer one is damage.
    static constexpr qsizetype MaxLineBytes = 4096;

    // An empty folder keeps nothing: appending succeeds and reading finds nothing.
    explicit ReactionHistory(QString folder);

    QString folder() const { return m_folder; }
    QString path() const;

    // Appends the records as whole lines, in one write, to a file that begins
    // with exactly the header this version writes. A file left with a
    // cut-short last line gets that line ended first, so no record is glued
    // onto it. A newer version's file is left alone (CannotWrite,
    // NewerVersion). A file that does not begin as a history does, or is
    // too large to be one, is kept aside (the result's `kept`) and a new
    // history begins.
    FileResult Append(const QList<ReactionRecord> &records) const;

    // The whole history in memory: for tests and small files. The game reads
    // it through a HistoryReader on path().
    HistoryContents Read() const;

    // The lines of a file's bytes, as Read takes them.
    static HistoryContents Parse(QByteArrayView bytes, qsizetype chunk = HistoryReader::DefaultChunk);
    static QByteArray HeaderLine(int version = Version);
    static QByteArray Line(const ReactionRecord &record);
    // What a first line (without its end) says; `whole` is false when the
    // line goes on beyond what is given.
    static HistoryHeader Classify(QByteArrayView firstLine, bool whole, int *version = nullptr);

    // The records as RFC 4180 CSV, a header line first.
    static QByteArray CsvHeader();
    static void AppendCsv(QByteArray &out, const ReactionRecord &record);

private:
    QString m_folder;
};

} // namespace zuppix
