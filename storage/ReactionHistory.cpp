// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionHistory.h"

#include "storage/DataFiles.h"
#include "storage/OwnFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace zuppix {

const QString ReactionHistory::FileName = QLatin1String(OwnFiles::History);

namespace {

constexpr QByteArrayView HeaderName = "\"Zuppix reaction history\"";
constexpr int FieldCount = 9;
// A block's reaction cannot outlast the longest target time; more is damage.
constexpr int MaxReactionMs = 99999;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// algorithms): the reader meets a million of these, too many for QDateTime.
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void CivilFromDays(qint64 z, int &y, unsigned &m, unsigned &d)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int(qint64(yoe) + era * 400 + (m <= 2));
}

void AppendDigits(QByteArray &out, unsigned value, int width)
{
    char digits[10];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

void AppendNumber(QByteArray &out, qint64 value)
{
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    quint64 rest = negative ? quint64(-value) : quint64(value);
    do {
        digits[n++] = char('0' + rest % 10);
        rest /= 10;
    } while (rest);
    if (negative)
        out.append('-');
    while (n)
        out.append(digits[--n]);
}

// "2026-12-13T18:35:35Z"
void AppendTime(QByteArray &out, qint64 utcSeconds)
{
    qint64 days = utcSeconds / 86400;
    qint64 secs = utcSeconds % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    AppendDigits(out, unsigned(qBound(0, y, 9999)), 4);
    out.append('-');
    AppendDigits(out, m, 2);
    out.append('-');
    AppendDigits(out, d, 2);
    out.append('T');
    AppendDigits(out, unsigned(secs / 3600), 2);
    out.append(':');
    AppendDigits(out, unsigned(secs / 60 % 60), 2);
    out.append(':');
    AppendDigits(out, unsigned(secs % 60), 2);
    out.append('Z');
}

bool Digits(QByteArrayView text, qsizetype from, qsizetype count, unsigned &value)
{
    value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + unsigned(c - '0');
    }
    return true;
}

bool ParseTime(QByteArrayView text, qint64 &utcSeconds)
{
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':' || text[19] != 'Z')
        return false;
    if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h)
        || !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60)
        return false;
    utcSeconds = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    return true;
}

// A decimal field in [min, max] without sign or padding beyond 9 digits.
bool Integer(QByteArrayView text, int min, int max, int &value)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    unsigned parsed = 0;
    if (!Digits(text, 0, text.size(), parsed) || int(parsed) < min || int(parsed) > max)
        return false;
    value = int(parsed);
    return true;
}

bool Hex(QByteArrayView text, quint32 &value)
{
    if (text.isEmpty() || text.size() > 8)
        return false;
    value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return false;
        value = value << 4 | quint32(digit);
    }
    return true;
}

// The version a header line names, or 0 when the line is not a header.
int HeaderVersion(QByteArrayView line)
{
    if (!line.startsWith(HeaderName) || line.size() <= HeaderName.size() + 1 || line[HeaderName.size()] != ',')
        return 0;
    int version = 0;
    return Integer(line.sliced(HeaderName.size() + 1), 1, 999999, version) ? version : 0;
}

// A data line; a newer version may add fields after the ones known here.
bool ParseRecord(QByteArrayView line, bool moreFieldsAllowed, ReactionRecord &record)
{
    QByteArrayView fields[FieldCount];
    int n = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] != ',')
            continue;
        if (n == FieldCount) {
            if (!moreFieldsAllowed)
                return false;
            break;
        }
        fields[n++] = line.sliced(start, i - start);
        start = i + 1;
    }
    if (n != FieldCount)
        return false;
    int difficulty = 0, level = 0, target = 0, blocks = 0, cell = 0, tryNumber = 0;
    int reaction = -1;
    if (!ParseTime(fields[0], record.utcSeconds) || !Integer(fields[1], 1, DifficultyCount, difficulty)
        || !Integer(fields[2], 1, LevelCount, level) || !Integer(fields[3], 1, TargetsPerLevel(level), target)
        || !Integer(fields[4], 1, 5, blocks) || !Integer(fields[5], 1, CellCount, cell)
        || (!fields[6].isEmpty() && !Integer(fields[6], 0, MaxReactionMs, reaction))
        || !Integer(fields[7], 1, 32767, tryNumber) || !Hex(fields[8], record.game))
        return false;
    record.difficulty = static_cast<Difficulty>(difficulty);
    record.level = qint8(level);
    record.target = qint8(target);
    record.blocks = qint8(blocks);
    record.cell = qint8(cell);
    record.reactionMs = reaction;
    record.tryNumber = qint16(tryNumber);
    return true;
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

FileResult WriteError(const QString &path, const QString &reason)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, FileCause::System, reason);
}

FileResult WriteError(const QString &path, FileCause cause)
{
    return FileResult::Failed(FileProblem::CannotWrite, path, cause);
}

bool SyncToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

} // namespace

ReactionHistory::ReactionHistory(QString folder)
    : m_folder(std::move(folder))
{
}

QString ReactionHistory::path() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(FileName);
}

QByteArray ReactionHistory::HeaderLine(int version)
{
    QByteArray line(HeaderName.data(), HeaderName.size());
    line += ',';
    AppendNumber(line, version);
    return line + "\r\n";
}

QByteArray ReactionHistory::Line(const ReactionRecord &record)
{
    QByteArray line;
    line.reserve(64);
    AppendCsv(line, record);
    return line;
}

QByteArray ReactionHistory::CsvHeader()
{
    return "utc_time,difficulty,level,target,blocks,cell,reaction_ms,try,game\r\n";
}

void ReactionHistory::AppendCsv(QByteArray &out, const ReactionRecord &record)
{
    // No field can hold a comma, quote or line break, so none needs quoting.
    AppendTime(out, record.utcSeconds);
    for (const int value : {int(record.difficulty), int(record.level), int(record.target), int(record.blocks),
                            int(record.cell)}) {
        out.append(',');
        AppendNumber(out, value);
    }
    out.append(',');
    if (record.hit())
        AppendNumber(out, record.reactionMs);
    out.append(',');
    AppendNumber(out, record.tryNumber);
    out.append(',');
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(record.game));
    out.append(hex, 8);
    out.append("\r\n");
}

QByteArray ReactionHistory::Csv(const QList<ReactionRecord> &records)
{
    QByteArray csv = CsvHeader();
    csv.reserve(csv.size() + records.size() * 52);
    for (const ReactionRecord &record : records)
        AppendCsv(csv, record);
    return csv;
}

FileResult ReactionHistory::ExportCsv(const QList<ReactionRecord> &records, const QString &path)
{
    QSaveFile file(path);
    const QByteArray csv = Csv(records);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        return WriteError(path, file.errorString());
    return {};
}

HistoryContents ReactionHistory::Parse(QByteArrayView bytes)
{
    HistoryContents contents;
    contents.exists = true;
    contents.records.reserve(bytes.size() / 48);
    qsizetype at = 0;
    bool first = true;
    while (at < bytes.size()) {
        const void *found = std::memchr(bytes.data() + at, '\n', size_t(bytes.size() - at));
        if (!found) {
            // Cut short while being written: the next append ends it.
            contents.partialTail = true;
            break;
        }
        const qsizetype end = static_cast<const char *>(found) - bytes.data();
        QByteArrayView line = bytes.sliced(at, end - at);
        at = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            first = false;
            contents.version = HeaderVersion(line);
            if (contents.version != 0)
                continue;
        }
        ReactionRecord record;
        if (line.isEmpty())
            continue; // the end given to a line that was cut short
        if (ParseRecord(line, contents.version > Version, record))
            contents.records.append(record);
        else
            ++contents.damaged;
    }
    return contents;
}

HistoryContents ReactionHistory::Read() const
{
    HistoryContents contents;
    if (m_folder.isEmpty())
        return contents;
    // Unlike the other data files the history grows for years: it is read
    // whole, without their size limit, straight from a mapping of the file.
    const QString file = path();
    const QFileInfo info(file);
    if (!info.exists() && !info.isSymLink())
        return contents;
    const auto unreadable = [&](const QString &reason, FileCause cause = FileCause::System) {
        contents.exists = true;
        contents.result = FileResult::Failed(FileProblem::CannotRead, file, cause, reason);
        return contents;
    };
    if (!info.isFile())
        return unreadable(QString(), FileCause::NotAFile);
    QFile history(file);
    if (!history.open(QIODevice::ReadOnly))
        return unreadable(history.errorString());
    const qint64 size = history.size();
    if (size == 0)
        return Parse({});
    if (const uchar *mapped = history.map(0, size))
        return Parse(QByteArrayView(reinterpret_cast<const char *>(mapped), size));
    const QByteArray bytes = history.readAll();
    if (history.error() != QFileDevice::NoError)
        return unreadable(history.errorString());
    return Parse(bytes);
}

FileResult ReactionHistory::Append(const QList<ReactionRecord> &records) const
{
    if (m_folder.isEmpty() || records.isEmpty())
        return {};
    const QString file = path();
    const DataFiles::FolderLock lock(m_folder, file);
    if (!lock.held())
        return lock.result();

    // As for the other data files, nothing is written through a link (it
    // would land outside the folder), nor appended to anything but a plain file.
    const QFileInfo info(file);
    if (info.isSymLink())
        return FileResult::Failed(FileProblem::ThroughLink, file, Native(info.symLinkTarget()));
    if (info.exists() && !info.isFile())
        return WriteError(file, FileCause::NotAFile);

    // Unbuffered, so that a write the disk refuses fails here and is undone
    // here, not at close.
    const bool existed = info.exists();
    QFile history(file);
    if (!history.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return WriteError(file, history.errorString());
    const qint64 size = history.size();
    QByteArray batch;
    if (size == 0) {
        batch = HeaderLine();
    } else {
        // Only the first line and the last byte matter here, not the whole file.
        const QByteArray head = history.read(256);
        const qsizetype headEnd = head.indexOf('\n');
        QByteArrayView firstLine = headEnd < 0 ? QByteArrayView(head) : QByteArrayView(head).first(headEnd);
        if (firstLine.endsWith('\r'))
            firstLine.chop(1);
        const int version = HeaderVersion(firstLine);
        if (version > Version)
            return WriteError(file, FileCause::NewerVersion);
        char last = '\n';
        if (!history.seek(size - 1) || history.read(&last, 1) != 1)
            return WriteError(file, history.errorString());
        if (last != '\n')
            batch = "\r\n";
    }
    batch.reserve(batch.size() + records.size() * 52);
    for (const ReactionRecord &record : records)
        AppendCsv(batch, record);

    if (!history.seek(size) || history.write(batch) != batch.size() || !SyncToDisk(history)) {
        const QString reason = history.errorString();
        // Nothing of a batch that failed stays behind, nor a file it made.
        if (existed)
            history.resize(size);
        else
            history.remove();
        return reason.isEmpty() ? WriteError(file, FileCause::PartlyWritten) : WriteError(file, reason);
    }
    return {};
}

} // namespace zuppix
