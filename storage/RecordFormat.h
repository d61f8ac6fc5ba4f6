// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace zuppix {

// Why a change to the data files did not happen, for the windows to word.
// None where `message` already says it.
enum class FileProblem {
    None,
    ThroughLink,       // the file is a link: nothing is written through one
    LockHeld,          // another copy of the game holds the folder's lock, for too long
    LockDiskFull,      // the lock file cannot be made: no room on the disk
    LockReadOnly,      // the lock file cannot be made: the folder cannot be written to
    LockNotAFile,      // a folder, or something else that is not a plain file, has the lock file's name
    LockFailed,        // the lock file cannot be made for another reason (`detail`)
    LeftoversStay,     // start-up could not remove what an interrupted change left (`detail`)
    MoreThanRead,      // the file holds more than could be read; it is kept as `detail` when next replaced
};

// An old file kept beside itself before it was replaced.
struct KeptFile {
    enum class Why { Damaged, Unreadable, Unlisted };
    QString file;    // the file that was replaced
    QString keptAs;  // where its old bytes are now
    Why why = Why::Damaged;
    bool operator==(const KeptFile &) const = default;
};

// Outcome of a file operation: when !ok, either message (meant for the
// player) or problem with path and detail says why. A change that went
// through may still have kept old files aside, which the player is told of.
struct FileResult {
    FileResult() = default;
    FileResult(bool ok, QString message)
        : ok(ok), message(std::move(message))
    {
    }
    static FileResult Failed(FileProblem problem, QString path, QString detail = QString())
    {
        FileResult result(false, QString());
        result.problem = problem;
        result.path = std::move(path);
        result.detail = std::move(detail);
        return result;
    }

    bool ok = true;
    QString message;
    FileProblem problem = FileProblem::None;
    QString path;    // the file or folder the problem is about
    QString detail;  // the system's reason, or where a link leads
    QList<KeptFile> kept;
};

// One field of a data-file line: a quoted string or a plain integer.
struct RecordField {
    enum class Kind { String, Integer };
    Kind kind = Kind::Integer;
    QString text;
    qint64 number = 0;

    static RecordField string(const QString &text) { return {Kind::String, text, 0}; }
    static RecordField integer(qint64 number) { return {Kind::Integer, QString(), number}; }
    bool operator==(const RecordField &) const = default;
};

// The fields of one line, in order.
using Record = QList<RecordField>;

// Bytes of a data file as read from disk.
struct FileContent {
    bool exists = false;
    QByteArray data;
    FileResult result;  // !ok when the file exists but cannot be read
};

// The text record format every data file uses: UTF-8 lines ended by CR LF,
// comma-separated fields, strings between double quotes, integers in plain
// decimal. Reading never trusts the file; writing is all or nothing.
namespace RecordFormat {

// The lines of a file. A lone LF or a lone CR also ends a line, and a last
// line without an end counts; the empty tail after the final line end is not
// a line. Text in UTF-16 or UTF-32 with a byte-order mark is read as UTF-8.
QList<QByteArray> splitLines(const QByteArray &data);

// The fields of one line (its end already removed), or nothing when the line
// is malformed: an unclosed quote, text outside quotes that is not a decimal
// integer, an integer beyond 64 bits, or no field at all.
std::optional<Record> parseLine(const QByteArray &line);

// One line with its CR LF. The format has no escape for a double quote, so a
// quote inside a string is written as an apostrophe, and a line break or other
// control character as a space: the line always reads back as the same fields.
QByteArray formatLine(const Record &record);

// Field i as a string, or nothing when it is missing or not a string.
std::optional<QString> stringAt(const Record &record, qsizetype i);
// Field i as an integer in [min, max], or nothing.
std::optional<qint64> integerAt(const Record &record, qsizetype i, qint64 min, qint64 max);
// Field i as a 16-bit signed integer, or nothing.
std::optional<qint16> int16At(const Record &record, qsizetype i);

// A string as the writer stores it (see formatLine).
QString storableText(const QString &text);

FileContent readFile(const QString &path);

// Replaces the file in one step: either the whole new content is there or the
// old file is left as it was (see DataFiles::Replace). The caller holds the
// folder's lock.
FileResult writeFile(const QString &path, const QByteArray &data);

} // namespace RecordFormat

} // namespace zuppix
