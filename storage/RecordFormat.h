// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QFile;

namespace zuppix {

// Why an operation on the data files, or a command that leads to one, did
// not happen or not wholly, with the facts in FileResult; the windows word it.
enum class FileProblem {
    None,
    CannotRead,      // `path` cannot be read (`cause`); with `keptAs`, it is kept there when next replaced
    CannotWrite,     // `path` cannot be written (`cause`)
    CannotKeepAside, // the old `path` could not be kept as `keptAs` before it was replaced (`detail`)
    ThroughLink,     // the file is a link: nothing is written through one
    LockHeld,        // another copy of the game holds the folder's lock, for too long
    LockWaiting,     // another copy holds it now: the change to `path` waits for it, and its result comes later
    LockWaitStopped, // the player stopped waiting for it: the change to `path` was not made
    LockDiskFull,    // the lock file cannot be made: no room on the disk
    LockReadOnly,    // the lock file cannot be made: the folder cannot be written to
    LockNotAFile,    // a folder, or something else that is not a plain file, has the lock file's name
    LockFailed,      // the lock file cannot be made for another reason (`detail`)
    LeftoversStay,   // start-up could not remove `path`, left by an interrupted change (`detail`)
    MoreThanRead,    // the file holds more than could be read; it is kept as `detail` when next replaced
    ScoresMended, // some rows of `path` could not be read and were reset; kept as `keptAs`, if any, when next written
    TableMended,  // some names of `path` could not be read; it is kept as `keptAs` when next written
    NoHomeFolder, // no folder of the player's own: the variable `detail` is not set
    CannotMakeFolder,  // the data folder `path` cannot be created
    NoSaveFolder,      // games cannot be saved or loaded: there is no data folder
    NoLevelDone,       // Save Game before a level is completed
    GameComplete,      // Save Game after the game is won
    NoDifficulty,      // a won game's score with no difficulty to enter it under
    SaveNoDifficulty,  // a save with no difficulty being played
    TableFull,         // the table holds as many games as it may
    NoSavedGames,      // Load Game with no game saved
    NameEmpty,         // the game names below are `name`
    NameControl,       // it holds a control character
    NameForbidden,     // it holds a character no file name may hold
    NameTooLong,       // it is too long for a file name
    NameOwnFile,       // it is one of the game's own files
    NameDevice,        // the system keeps it for a device
    NameOutside,       // a listed name would lead outside the folder
    NameNotAGame,      // a listed name is one of the game's own files
    GameMissing,       // the game file `path` of `name` is missing
    GameDamaged,       // the game file `path` of `name` is damaged
    GameAllDone,       // the game `name` has every level completed
    GameNotDeleted,    // `name` was taken off the list, but its file `path` stays (`detail`)
    ExportOwnFile,     // the export's target `path` is the game's own file `detail`
    NoHistoryFolder,   // there is no data folder (`path`, when there is a name for it) to read the history from
    CannotWriteOutput, // the standard output cannot be written (`detail`)
};

// What kept a file from being read or written, when it is not the system's `detail`.
// TooLarge: larger than play could make it (`detail` holds its size in bytes).
enum class FileCause { System, IsFolder, NotAFile, PartlyWritten, NewerVersion, TooLarge };

// Which of the data files a result is about, where the wording differs.
enum class DataFile { Other, Scores, GameTable };

// An old file kept beside itself before it was replaced.
struct KeptFile {
    enum class Why { Damaged, Unreadable, Unlisted };
    QString file;   // the file that was replaced
    QString keptAs; // where its old bytes are now
    Why why = Why::Damaged;
    bool operator==(const KeptFile &) const = default;
};

// Outcome of a file operation: when !ok, problem says why, with the facts
// the other fields hold. A change that went through may still have kept old
// files aside, which the player is told of.
struct FileResult {
    static FileResult Failed(FileProblem problem, QString path = QString(), QString detail = QString())
    {
        FileResult result;
        result.ok = false;
        result.problem = problem;
        result.path = std::move(path);
        result.detail = std::move(detail);
        return result;
    }
    // A file that cannot be read or written, and why.
    static FileResult Failed(FileProblem problem, QString path, FileCause cause, QString detail = QString())
    {
        FileResult result = Failed(problem, std::move(path), std::move(detail));
        result.cause = cause;
        return result;
    }
    // A game name that cannot serve, or a game that cannot be loaded.
    static FileResult Named(FileProblem problem, QString name, QString path = QString())
    {
        FileResult result = Failed(problem, std::move(path));
        result.name = std::move(name);
        return result;
    }

    bool ok = true;
    FileProblem problem = FileProblem::None;
    FileCause cause = FileCause::System;
    DataFile file = DataFile::Other;
    QString path;   // the file or folder the problem is about
    QString detail; // the system's reason, or where a link leads
    QString name;   // the saved game's name
    QString keptAs; // where the file is to be kept, or could not be kept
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
    FileResult result; // !ok when the file exists but cannot be read
    // How the file is kept aside before it is replaced, when it is a plain
    // file that could not be read (Unreadable) or not all of it (Damaged).
    std::optional<KeptFile::Why> keepAside;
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

// The most any of the small data files (the top-ten tables, the file table, a
// saved game) holds: far more than play ever puts in one.
inline constexpr qint64 MaxFileSize = 1024 * 1024;

// Opens a data file for reading, only when it is a plain file of at most
// `limit` bytes. A larger one is damage, not play: it is refused by its size
// (TooLarge) before a byte of it is read, so a huge or sparse file costs no
// time and no memory. A reader must then read the file to its end: whatever
// it leaves unread counts as damage and is told, like any other.
FileResult openForReading(QFile &file, qint64 limit);

// The whole file, or nothing and why: never only a part of it.
FileContent readFile(const QString &path, qint64 limit = MaxFileSize);

// Replaces the file in one step: either the whole new content is there or the
// old file is left as it was (see DataFiles::Replace). The caller holds the
// folder's lock.
FileResult writeFile(const QString &path, const QByteArray &data);

} // namespace RecordFormat

} // namespace zuppix
