// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameEvents.h"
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
    // The display the target was shown on: its refresh rate in thousandths
    // of a hertz (0: not known), and where the target's onset was taken.
    // Version 1 recorded neither: its lines read as unknown and the paint.
    quint32 refreshMilliHz = 0;
    game::OnsetSource onset = game::OnsetSource::Paint;

    bool hit() const { return reactionMs >= 0; }
    bool operator==(const ReactionRecord &) const = default;
};

// What the first line of a history file says about it, against the version
// that file is written in.
enum class HistoryHeader {
    None,    // the file is empty
    Ours,    // exactly the header of the file's version
    Newer,   // the header of a later version: a higher version, or fields this one does not know
    Damaged, // anything else: not a history's header, or one that no version writes into this file
};

class ReactionHistory;

// What reading a history found, besides its records.
struct HistoryScan {
    bool exists = false;
    HistoryHeader header = HistoryHeader::None;
    int version = 0;          // the version its first line names; 0 when that line is damaged
    qint64 recordCount = 0;   // records read
    int damaged = 0;          // lines skipped because they could not be read
    int damagedInOld = 0;     // of those, the ones in version 1's file (HistoryReader)
    bool partialTail = false; // the last line has no end: a write was cut short
    FileResult result;        // !ok when the file exists but cannot be read
};

// A whole history in memory.
struct HistoryContents : HistoryScan {
    QList<ReactionRecord> records;
};

// Reads one history file a line at a time through a buffer of fixed size, so
// that a file of any length is read in the same memory. fileVersion is the
// version the file is written in: its lines have that version's fields.
class HistoryFileReader
{
public:
    static constexpr qsizetype DefaultChunk = 256 * 1024;

    // The file at path; a missing one reads as an empty history.
    HistoryFileReader(const QString &path, int fileVersion, qsizetype chunk = DefaultChunk);
    // Bytes already in memory, read as the file would be.
    HistoryFileReader(QByteArrayView bytes, int fileVersion, qsizetype chunk = DefaultChunk);
    ~HistoryFileReader();
    HistoryFileReader(const HistoryFileReader &) = delete;
    HistoryFileReader &operator=(const HistoryFileReader &) = delete;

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
    int m_fileVersion;
    qsizetype m_chunk;
    QByteArray m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    bool m_atEnd = false;
    bool m_skipping = false; // inside a line too long to be a record
    bool m_first = true;
    HistoryScan m_scan;
};

// Reads a folder's whole history: version 1's file, then the one this version
// appends to, each through its own HistoryFileReader.
class HistoryReader
{
public:
    explicit HistoryReader(const ReactionHistory &history, qsizetype chunk = HistoryFileReader::DefaultChunk);

    // The next readable record of either file; false at the end. A file that
    // cannot be read is passed over, and scan().result says why.
    bool Next(ReactionRecord &record);
    // Complete once Next has returned false: the records and damage of both
    // files, the first that could not be read, and the header and version of
    // the file this version appends to.
    const HistoryScan &scan() const { return m_scan; }

private:
    void Gather();

    HistoryFileReader m_old;
    HistoryFileReader m_current;
    bool m_oldDone = false;
    HistoryScan m_scan;
};

// The history of every reaction: append-only text files beside the top-ten
// tables. A file's first line names the format and version; then one line
// per block, written a target at a time under the data folder's lock. Nothing
// ever rewrites one: a damaged line stays and is skipped by the reader.
//
// Each version that adds fields begins a file of its own, so that a build
// that knows only the older fields never meets a line it cannot read, and
// goes on appending to its file. Version 1's file (OldFileName) is read and
// never written here; this version appends to FileName.
class ReactionHistory
{
public:
    static const QString FileName;
    static const QString OldFileName;
    static constexpr int Version = 2;
    static constexpr int OldVersion = 1;
    // A game a day for a hundred years makes about 900 MB; a larger file is
    // not one that play made, and is neither read nor appended to.
    static constexpr qint64 MaxFileBytes = qint64(1) << 30;
    // No line of any version is this long; a longer one is damage.
    static constexpr qsizetype MaxLineBytes = 4096;

    // An empty folder keeps nothing: appending succeeds and reading finds nothing.
    explicit ReactionHistory(QString folder);

    QString folder() const { return m_folder; }
    // The file this version appends to, and version 1's.
    QString path() const;
    QString oldPath() const;

    // Appends the records as whole lines, in one write, to a file that begins
    // with exactly the header this version writes. A file left with a
    // cut-short last line gets that line ended first, so no record is glued
    // onto it. A newer version's file is left alone (CannotWrite,
    // NewerVersion). A file that does not begin as a history does, or is
    // too large to be one, is kept aside (the result's `kept`) and a new
    // history begins. Version 1's file is never opened for writing.
    FileResult Append(const QList<ReactionRecord> &records) const;

    // The whole history in memory, both files: for tests and small files.
    // The game reads it through a HistoryReader.
    HistoryContents Read() const;

    // The lines of one file's bytes, as Read takes them.
    static HistoryContents Parse(QByteArrayView bytes, qsizetype chunk = HistoryFileReader::DefaultChunk,
                                 int fileVersion = Version);
    static QByteArray HeaderLine(int version = Version);
    // A record as a line of a file of that version (1 or 2).
    static QByteArray Line(const ReactionRecord &record, int version = Version);
    // What a first line (without its end) says of a file written in
    // fileVersion; `whole` is false when the line goes on beyond what is given.
    static HistoryHeader Classify(QByteArrayView firstLine, bool whole, int *version = nullptr,
                                  int fileVersion = Version);

    // The records as RFC 4180 CSV, a header line first: a line of this
    // version's file is a row.
    static QByteArray CsvHeader();
    static void AppendCsv(QByteArray &out, const ReactionRecord &record);

private:
    QString m_folder;
};

} // namespace zuppix
