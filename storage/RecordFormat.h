#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zuppix {

// Outcome of a file operation; message is meant for the player when !ok.
struct FileResult {
    bool ok = true;
    QString message;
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
