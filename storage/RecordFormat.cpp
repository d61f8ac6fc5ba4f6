// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/RecordFormat.h"

#include "storage/Replacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace zuppix {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// The text of a string field. fromUtf8 would take a leading U+FEFF for a
// byte-order mark and drop it, so a name starting with one would lose a
// character at every save.
QString fieldText(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

std::optional<qint64> parseInteger(QByteArrayView text)
{
    qsizetype digitsFrom = text.startsWith('-') ? 1 : 0;
    if (text.size() == digitsFrom)
        return std::nullopt;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toByteArray().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

namespace RecordFormat {

QList<QByteArray> splitLines(const QByteArray &data)
{
    // A file saved by an editor as UTF-16 (or UTF-32) says so in its
    // byte-order mark; its text is read like any other.
    QByteArray converted;
    QByteArrayView rest(data);
    if (const auto encoding = QStringConverter::encodingForData(data);
        encoding && *encoding != QStringConverter::Utf8) {
        QStringDecoder decoder(*encoding, QStringDecoder::Flag::Default);
        converted = QString(decoder(data)).toUtf8();
        rest = converted;
    } else if (rest.startsWith("\xEF\xBB\xBF")) { // a byte-order mark left by an editor
        rest = rest.sliced(3);
    }

    // CR LF, a lone LF and a lone CR all end a line; no field can hold either.
    QList<QByteArray> lines;
    while (!rest.isEmpty()) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        lines.append(rest.first(end).toByteArray());
        if (end < rest.size() && rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n')
            ++end;
        rest = end < rest.size() ? rest.sliced(end + 1) : QByteArrayView();
    }
    return lines;
}

std::optional<Record> parseLine(const QByteArray &line)
{
    Record record;
    qsizetype pos = 0;
    const qsizetype size = line.size();
    while (true) {
        while (pos < size && isBlank(line[pos]))
            ++pos;
        if (pos < size && line[pos] == '"') {
            const qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0)
                return std::nullopt;
            record.append(RecordField::string(fieldText(QByteArrayView(line).sliced(pos + 1, close - pos - 1))));
            pos = close + 1;
            while (pos < size && isBlank(line[pos]))
                ++pos;
            if (pos < size && line[pos] != ',')
                return std::nullopt;
        } else {
            qsizetype comma = line.indexOf(',', pos);
            if (comma < 0)
                comma = size;
            const auto number = parseInteger(QByteArrayView(line).sliced(pos, comma - pos).trimmed());
            if (!number)
                return std::nullopt;
            record.append(RecordField::integer(*number));
            pos = comma;
        }
        if (pos >= size)
            return record;
        ++pos; // the comma; a field must follow it
    }
}

QString storableText(const QString &text)
{
    QString stored = text;
    for (QChar &c : stored) {
        if (c == u'"')
            c = u'\'';
        else if (isControl(c))
            c = u' ';
    }
    return stored;
}

QByteArray formatLine(const Record &record)
{
    QByteArray line;
    for (qsizetype i = 0; i < record.size(); ++i) {
        if (i > 0)
            line += ',';
        const RecordField &field = record[i];
        if (field.kind == RecordField::Kind::String)
            line += '"' + storableText(field.text).toUtf8() + '"';
        else
            line += QByteArray::number(field.number);
    }
    line += "\r\n";
    return line;
}

std::optional<QString> stringAt(const Record &record, qsizetype i)
{
    if (i < 0 || i >= record.size() || record[i].kind != RecordField::Kind::String)
        return std::nullopt;
    return record[i].text;
}

std::optional<qint64> integerAt(const Record &record, qsizetype i, qint64 min, qint64 max)
{
    if (i < 0 || i >= record.size() || record[i].kind != RecordField::Kind::Integer)
        return std::nullopt;
    const qint64 value = record[i].number;
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<qint16> int16At(const Record &record, qsizetype i)
{
    const auto value = integerAt(record, i, -32768, 32767);
    if (!value)
        return std::nullopt;
    return static_cast<qint16>(*value);
}

FileResult openForReading(QFile &file, qint64 limit)
{
    const QString path = file.fileName();
    // Opening a pipe would wait for a writer that never comes, and a folder
    // or device holds no data of ours: only a plain file is read.
    if (const QFileInfo info(path); info.exists() && !info.isFile())
        return FileResult::Failed(FileProblem::CannotRead, path,
                                  info.isDir() ? FileCause::IsFolder : FileCause::NotAFile);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::Failed(FileProblem::CannotRead, path, FileCause::System, file.errorString());
    if (const qint64 size = file.size(); size > limit) {
        file.close();
        return FileResult::Failed(FileProblem::CannotRead, path, FileCause::TooLarge, QString::number(size));
    }
    return {};
}

FileContent readFile(const QString &path, qint64 limit)
{
    FileContent content;
    const QFileInfo info(path);
    if (!info.exists())
        return content;
    content.exists = true;
    QFile file(path);
    content.result = openForReading(file, limit);
    if (content.result.ok) {
        // One byte more than was there tells a file that grew since it was
        // opened, which is read on up to one byte past the limit.
        const qint64 size = file.size();
        content.data = file.read(size + 1);
        if (content.data.size() > size && file.error() == QFileDevice::NoError)
            content.data += file.read(limit + 1 - content.data.size());
        if (file.error() != QFileDevice::NoError) {
            content.result = FileResult::Failed(FileProblem::CannotRead, path, FileCause::System, file.errorString());
        } else if (content.data.size() > limit) {
            content.result = FileResult::Failed(FileProblem::CannotRead, path, FileCause::TooLarge,
                                                QString::number(std::max(file.size(), qint64(content.data.size()))));
        }
    }
    if (!content.result.ok) {
        content.data.clear();
        if (info.isFile())
            content.keepAside = content.result.cause == FileCause::TooLarge ? KeptFile::Why::Damaged
                                                                            : KeptFile::Why::Unreadable;
    }
    return content;
}

FileResult writeFile(const QString &path, const QByteArray &data)
{
    return DataFiles::Replace({{path, data, std::nullopt}});
}

} // namespace RecordFormat

} // namespace zuppix
