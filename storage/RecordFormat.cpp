#include "storage/RecordFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace zuppix {

namespace {

// Our data files are a few kilobytes at most; anything beyond this is damage
// and is not worth reading into memory.
constexpr qint64 MaxFileSize = 1024 * 1024;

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
    QByteArrayView rest(data);
    if (rest.startsWith("\xEF\xBB\xBF"))  // a byte-order mark left by an editor
        rest = rest.sliced(3);

    QList<QByteArray> lines;
    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(line.toByteArray());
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
        ++pos;  // the comma; a field must follow it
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

FileContent readFile(const QString &path)
{
    FileContent content;
    const QFileInfo info(path);
    if (!info.exists())
        return content;
    content.exists = true;
    // Opening a pipe would wait for a writer that never comes, and a folder
    // or device holds no data of ours: only a plain file is read.
    if (!info.isFile()) {
        const QString reason = info.isDir() ? QStringLiteral("it is a folder, not a file")
                                            : QStringLiteral("it is not a plain file");
        content.result = {false, QStringLiteral("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason)};
        return content;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        content.result = {false, QStringLiteral("Cannot read file %1:\n%2.")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())};
        return content;
    }
    content.data = file.read(MaxFileSize);
    if (file.error() != QFileDevice::NoError) {
        content.data.clear();
        content.result = {false, QStringLiteral("Cannot read file %1:\n%2.")
                                     .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    return content;
}

static FileResult WriteError(const QString &path, const QString &reason)
{
    return {false, QStringLiteral("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason)};
}

FileResult writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteError(path, file.errorString());
    // commit() succeeds after a short write (a full disk, a file-size limit),
    // so every byte is checked before the old file is replaced.
    if (file.write(data) != data.size() || !file.flush()) {
        const QString reason = file.error() == QFileDevice::NoError || file.errorString().isEmpty()
                                   ? QStringLiteral("not all of it could be written (is the disk full?)")
                                   : file.errorString();
        file.cancelWriting();
        return WriteError(path, reason);
    }
    if (!file.commit())
        return WriteError(path, file.errorString());
    return {};
}

} // namespace RecordFormat

} // namespace zuppix
