// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionHistory.h"

#include "storage/FolderLock.h"
#include "storage/OwnFiles.h"
#include "storage/Replacement.h"
#include "storage/files/SystemFiles.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace zuppix {

// Taken from OwnFiles, whose Named list is what other users of the data folder check a name
// against.
const QString ReactionHistory::FileName = QLatin1String(OwnFiles::History);
const QString ReactionHistory::OldFileName = QLatin1String(OwnFiles::OldHistory);

namespace {

// The first field of a header line; HeaderLine writes the version after it and a comma, and
// Classify expects it there.
constexpr QByteArrayView HeaderName = "\"Zuppix reaction history\"";
// Version 1's fields, then version 2's refresh rate and whether the onset
// was the display's presentation (1) or the paint's return (0).
constexpr int OldFieldCount = 9;
// Every version 2 line has exactly this many fields, and ParseRecord sizes its field array by it,
// so no version's count may exceed it.
constexpr int FieldCount = 11;
// A block's reaction cannot outlast the longest target time; more is damage.
constexpr int MaxReactionMs = 99999;

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's
// algorithms): the reader meets a million of these, too many for QDateTime.
qint64 DaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February count with the year before, so each counted year runs from March to
    // February and any leap day is its last day. For (1970, 1, 1): y becomes 1969, era 4, yoe 369,
    // doy 306, doe 135080, and 4 × 146097 + 135080 is exactly 719468, so the result is 0.
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

// The inverse of DaysFromCivil. For 0: era 4, doe 135080, yoe 369, doy 306, mp 10, so day 1 and
// month 1. The year is 1600 + 369 + 1 = 1970, the 1 added back because January belongs to the
// March-based year before.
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

// Writes value as exactly width digits, zero padded, dropping any higher digits, so callers pass
// values that fit; width must not exceed 10.
void AppendDigits(QByteArray &out, unsigned value, int width)
{
    char digits[10];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(digits, width);
}

// Digits are gathered lowest first and written in reverse; the do loop makes 0 give "0".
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
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder, which is
    // moved into the day before. For -1: day -1 at 86399 seconds, written 1969-12-31T23:59:59Z.
    qint64 days = utcSeconds / 86400;
    qint64 secs = utcSeconds % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    int y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(days, y, m, d);
    // The year is clamped to 0..9999 so that it always takes four digits and the line keeps the 20
    // characters ParseTime requires.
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

// Reads count decimal digits starting at from into value; any other character fails. The caller
// keeps count small enough that value cannot overflow.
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

// Accepts only the exact 20-character form AppendTime writes. Each field is checked against its
// own range alone, and a second of 60 is let through.
bool ParseTime(QByteArrayView text, qint64 &utcSeconds)
{
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':'
        || text[19] != 'Z')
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
    // At most 9 digits keeps the unsigned value below 1,000,000,000, so neither it nor the int it
    // becomes can overflow before the range is checked.
    if (text.isEmpty() || text.size() > 9)
        return false;
    unsigned parsed = 0;
    if (!Digits(text, 0, text.size(), parsed) || int(parsed) < min || int(parsed) > max)
        return false;
    value = int(parsed);
    return true;
}

// At most 8 hex digits, which exactly fill a quint32; either letter case is accepted, though
// AppendLine writes lowercase.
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

// Hertz to three decimals, "59.951", or "0" when not known, as thousandths.
bool Refresh(QByteArrayView text, quint32 &milliHz)
{
    // "59.951" splits into 59 and 951 for 59951; "60" has no dot and gives 60000. A dot must be
    // followed by exactly three digits. The whole part may have 7 digits, whose thousandths can
    // pass UINT_MAX, hence the check below.
    const qsizetype dot = text.indexOf('.');
    const QByteArrayView whole = dot < 0 ? text : text.first(dot);
    if (whole.isEmpty() || whole.size() > 7 || (dot >= 0 && text.size() - dot - 1 != 3))
        return false;
    unsigned hz = 0, fraction = 0;
    if (!Digits(whole, 0, whole.size(), hz) || (dot >= 0 && !Digits(text, dot + 1, 3, fraction)))
        return false;
    const quint64 value = quint64(hz) * 1000 + fraction;
    if (value > UINT_MAX)
        return false;
    milliHz = quint32(value);
    return true;
}

// The reverse of Refresh: 59951 becomes "59.951", 60000 becomes "60.000", and 0 alone becomes "0"
// with no fraction.
void AppendRefresh(QByteArray &out, quint32 milliHz)
{
    AppendNumber(out, milliHz / 1000);
    if (milliHz == 0)
        return;
    out.append('.');
    AppendDigits(out, milliHz % 1000, 3);
}

// A data line of a file of fileVersion; a newer version may add fields after
// the ones known here.
bool ParseRecord(QByteArrayView line, int fileVersion, bool moreFieldsAllowed, ReactionRecord &record)
{
    // A version 1 file's lines have 9 fields and a later file's have 11. A line with fewer always
    // fails; one with more fails unless the header named a newer version, in which case the extra
    // fields are ignored.
    const int count = fileVersion >= 2 ? FieldCount : OldFieldCount;
    QByteArrayView fields[FieldCount];
    int n = 0;
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    const char *start = begin;
    // Each comma, or the line's end, closes a field. The scan stops at the first separator after
    // count fields, so extras are never stored and the array cannot overflow; a trailing comma
    // counts as an extra, empty field.
    for (const char *at = begin;; ++at) {
        if (at != end && *at != ',')
            continue;
        if (n == count) {
            if (!moreFieldsAllowed)
                return false;
            break;
        }
        fields[n++] = QByteArrayView(start, at - start);
        if (at == end)
            break;
        start = at + 1;
    }
    if (n != count)
        return false;
    int difficulty = 0, level = 0, target = 0, blocks = 0, cell = 0, tryNumber = 0;
    int reaction = -1;
    // The checks stop at the first failure, so level is already known to be valid when it bounds
    // target through TargetsPerLevel. An empty reaction field leaves reaction at -1, a miss.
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
    record.refreshMilliHz = 0;
    record.onset = game::OnsetSource::Paint;
    // Version 1 lines keep the defaults just set: refresh unknown (0) and onset from the paint. In
    // version 2 the onset field must be exactly "1" or "0".
    if (count == FieldCount) {
        if (!Refresh(fields[9], record.refreshMilliHz))
            return false;
        if (fields[10] == "1")
            record.onset = game::OnsetSource::Presentation;
        else if (fields[10] != "0")
            return false;
    }
    return true;
}

// A record's fields as a line of a file of that version.
void AppendLine(QByteArray &out, const ReactionRecord &record, int version)
{
    // No field can hold a comma, quote or line break, so none needs quoting.
    AppendTime(out, record.utcSeconds);
    // Five small integers follow the time, each after its comma, in the order ParseRecord reads
    // them.
    for (const int value :
         {int(record.difficulty), int(record.level), int(record.target), int(record.blocks), int(record.cell)}) {
        out.append(',');
        AppendNumber(out, value);
    }
    out.append(',');
    // A miss writes nothing between its commas, which ParseRecord reads back as -1.
    if (record.hit())
        AppendNumber(out, record.reactionMs);
    out.append(',');
    AppendNumber(out, record.tryNumber);
    out.append(',');
    char hex[9];
    // Always eight lowercase hex digits, zero padded, which Hex reads back; the ninth byte holds
    // snprintf's terminator and is not appended.
    std::snprintf(hex, sizeof hex, "%08x", unsigned(record.game));
    out.append(hex, 8);
    if (version >= 2) {
        out.append(',');
        AppendRefresh(out, record.refreshMilliHz);
        out.append(',');
        out.append(record.onset == game::OnsetSource::Presentation ? '1' : '0');
    }
    out.append("\r\n");
}

// The history file open for an append, closed when it goes.
struct OpenFile {
    // -1 means nothing is open. Close resets fd to -1, so closing and then destroying closes the
    // descriptor only once.
    int fd = -1;
    ~OpenFile() { Close(); }
    void Close()
    {
        if (fd >= 0)
            SystemFiles::Close(fd);
        fd = -1;
    }
};

} // namespace

HistoryFileReader::HistoryFileReader(const QString &path, int fileVersion, qsizetype chunk)
    : m_fileVersion(fileVersion)
    , m_chunk(qMax<qsizetype>(1, chunk))
{
    // The reader stands at its end until the file is open, so Next returns false at once. A
    // missing path leaves exists false and the result ok, since no history yet is no fault. A
    // dangling link counts as present and is refused below as not a file.
    m_atEnd = true;
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    m_scan.exists = true;
    const auto unreadable = [&](FileCause cause, const QString &reason = QString()) {
        m_scan.result = FileResult::Failed(FileProblem::CannotRead, path, cause, reason);
    };
    // One larger than play could make is refused by its size: reading it
    // would take minutes and fill the memory the system caches files in.
    if (info.isDir()) {
        unreadable(FileCause::IsFolder);
        return;
    }
    if (!info.isFile()) {
        unreadable(FileCause::NotAFile);
        return;
    }
    if (info.size() > ReactionHistory::MaxFileBytes) {
        unreadable(FileCause::TooLarge, QString::number(info.size()));
        return;
    }
    m_file = std::make_unique<QFile>(path);
    // Opened unbuffered: Fill reads whole chunks into m_buffer itself.
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        unreadable(FileCause::System, m_file->errorString());
        return;
    }
    m_atEnd = false;
    // Room for the unfinished rest of a line, which Next never lets exceed MaxLineBytes, plus one
    // whole chunk, so each Fill can read a full chunk.
    m_buffer.resize(m_chunk + ReactionHistory::MaxLineBytes + 1);
}

// Reads bytes from memory as a file of fileVersion, through the same buffer and chunking. The view
// does not own the bytes, so they must outlive the reader.
HistoryFileReader::HistoryFileReader(QByteArrayView bytes, int fileVersion, qsizetype chunk)
    : m_bytes(bytes)
    , m_fileVersion(fileVersion)
    , m_chunk(qMax<qsizetype>(1, chunk))
{
    m_scan.exists = true;
    m_buffer.resize(m_chunk + ReactionHistory::MaxLineBytes + 1);
}

HistoryFileReader::~HistoryFileReader() = default;

bool HistoryFileReader::Fill()
{
    // What is left of the last line moves to the front, then more comes after it.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_begin, size_t(m_end - m_begin));
        m_end -= m_begin;
        m_begin = 0;
    }
    const qsizetype room = qMin(m_chunk, m_buffer.size() - m_end);
    qint64 got = 0;
    if (m_file) {
        // A read of 0 means end of file. A negative one ends reading and keeps the error in the
        // scan, which stops Next's loop.
        got = m_file->read(m_buffer.data() + m_end, room);
        if (got < 0) {
            m_scan.result = FileResult::Failed(FileProblem::CannotRead, m_file->fileName(), FileCause::System,
                                               m_file->errorString());
            m_atEnd = true;
            return false;
        }
    } else {
        // From memory, up to room bytes are copied and sliced off, so an empty view gives 0 and
        // the end, as a file would.
        got = qMin<qint64>(room, m_bytes.size());
        std::memcpy(m_buffer.data() + m_end, m_bytes.data(), size_t(got));
        m_bytes = m_bytes.sliced(got);
    }
    m_end += got;
    if (got == 0)
        m_atEnd = true;
    return got > 0;
}

bool HistoryFileReader::Take(QByteArrayView line, bool overlong, ReactionRecord &record)
{
    if (line.endsWith('\r'))
        line.chop(1);
    // The first line is the header, and is consumed when it is one. When Classify finds none, the
    // version is cleared and the same line is tried as a record, so a headerless file still gives
    // its records.
    if (m_first) {
        m_first = false;
        m_scan.header = ReactionHistory::Classify(line, !overlong, &m_scan.version, m_fileVersion);
        if (m_scan.header != HistoryHeader::Damaged)
            return false;
        m_scan.version = 0;
    }
    if (line.isEmpty())
        return false; // the end given to a line that was cut short
    // A line longer than MaxLineBytes counts as damage even when its start would parse. Extra
    // fields are allowed only under a newer version's header.
    if (!overlong && ParseRecord(line, m_fileVersion, m_scan.header == HistoryHeader::Newer, record)) {
        ++m_scan.recordCount;
        return true;
    }
    ++m_scan.damaged;
    return false;
}

// Returns the next record that parses, and false once the data ends or a read fails; damaged lines
// are counted in the scan and passed over.
bool HistoryFileReader::Next(ReactionRecord &record)
{
    while (m_scan.result.ok) {
        const char *found = m_begin < m_end
            ? static_cast<const char *>(std::memchr(m_buffer.constData() + m_begin, '\n', size_t(m_end - m_begin)))
            : nullptr;
        if (found) {
            const qsizetype end = found - m_buffer.constData();
            const QByteArrayView line(m_buffer.constData() + m_begin, end - m_begin);
            m_begin = end + 1;
            // The end of a line too long to keep: it was taken when it grew too long.
            if (std::exchange(m_skipping, false))
                continue;
            // A line of more than MaxLineBytes is cut to that length and marked overlong, so Take
            // counts it as damage or reads it only as a header.
            if (Take(line.first(qMin(line.size(), ReactionHistory::MaxLineBytes)),
                     line.size() > ReactionHistory::MaxLineBytes, record))
                return true;
            continue;
        }
        // With no LF yet and more than MaxLineBytes waiting, m_skipping then drops each later
        // chunk up to that line's LF, so the buffer never grows past a line and a chunk.
        if (m_end - m_begin > ReactionHistory::MaxLineBytes) {
            // Longer than any line of any version: damage, whatever follows
            // until its end. Only its start is looked at.
            if (!m_skipping
                && Take(QByteArrayView(m_buffer.constData() + m_begin, ReactionHistory::MaxLineBytes), true, record))
                return true;
            m_skipping = true;
            m_begin = m_end;
        }
        // Reading goes on while a fill brings bytes; once it brings none, any bytes left form a
        // last line without LF.
        if (!m_atEnd && Fill())
            continue;
        if (!m_scan.result.ok)
            break;
        if (m_begin < m_end) {
            // Cut short while being written: the next append ends it. A
            // first line is still looked at for what it says.
            m_scan.partialTail = true;
            if (m_first && !m_skipping) {
                const QByteArrayView tail(m_buffer.constData() + m_begin, m_end - m_begin);
                m_first = false;
                // Classify is told this line is whole, so a complete header that merely lacks its
                // line end still counts as this version's.
                m_scan.header = ReactionHistory::Classify(tail.endsWith('\r') ? tail.chopped(1) : tail, true,
                                                          &m_scan.version, m_fileVersion);
                if (m_scan.header == HistoryHeader::Damaged)
                    m_scan.version = 0;
            }
            m_begin = m_end;
        } else if (m_skipping) {
            // An overlong line still being skipped when the data ended was never ended either.
            m_scan.partialTail = true;
        }
        break;
    }
    return false;
}

// The old file is read first, then the current one, each with its own version so that its lines
// split into the right number of fields.
HistoryReader::HistoryReader(const ReactionHistory &history, qsizetype chunk)
    : m_old(history.oldPath(), ReactionHistory::OldVersion, chunk)
    , m_current(history.path(), ReactionHistory::Version, chunk)
{
    // A file that cannot be opened is known before anything is read.
    Gather();
}

bool HistoryReader::Next(ReactionRecord &record)
{
    if (!m_oldDone) {
        if (m_old.Next(record))
            return true;
        m_oldDone = true;
    }
    if (m_current.Next(record))
        return true;
    Gather();
    return false;
}

// The current file's header and version stand, the counts of both files add up, and a read failure
// of the old file replaces the current one's result.
void HistoryReader::Gather()
{
    const HistoryScan &old = m_old.scan();
    m_scan = m_current.scan();
    m_scan.exists = old.exists || m_scan.exists;
    m_scan.recordCount += old.recordCount;
    m_scan.damaged += old.damaged;
    m_scan.damagedInOld = old.damaged;
    m_scan.partialTail = old.partialTail || m_scan.partialTail;
    if (!old.result.ok)
        m_scan.result = old.result;
}

ReactionHistory::ReactionHistory(QString folder)
    : m_folder(std::move(folder))
{
}

QString ReactionHistory::path() const
{
    // Empty without a folder, which HistoryFileReader takes as no file at all.
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(FileName);
}

QString ReactionHistory::oldPath() const
{
    return m_folder.isEmpty() ? QString() : QDir(m_folder).filePath(OldFileName);
}

// With fileVersion 2: "\"Zuppix reaction history\",2", given as whole, is Ours; ",3" gives Newer
// with 3, and ",2,x" gives Newer with 2; ",1" and ",02" are Damaged. When whole is false the line
// may be cut, so even a matching version gives Newer.
HistoryHeader ReactionHistory::Classify(QByteArrayView line, bool whole, int *version, int fileVersion)
{
    if (version)
        *version = 0;
    if (!line.startsWith(HeaderName) || line.size() <= HeaderName.size() || line[HeaderName.size()] != ',')
        return HistoryHeader::Damaged;
    const QByteArrayView rest = line.sliced(HeaderName.size() + 1);
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    // No version, or one written with a leading zero, which no version does.
    if (digits == 0 || rest[0] == '0')
        return HistoryHeader::Damaged;
    const bool ends = digits == rest.size();
    const bool moreFields = !ends && rest[digits] == ',';
    // Anything else after the version (a space, a letter) is no version's.
    if (!ends && !moreFields)
        return HistoryHeader::Damaged;
    unsigned number = 0;
    // More than 9 digits, or a value over INT_MAX, reads as INT_MAX, later than any version.
    const int named = digits > 9 || !Digits(rest, 0, digits, number) || number > unsigned(INT_MAX) ? INT_MAX
                                                                                                   : int(number);
    // An earlier version never wrote into a later one's file.
    if (named < fileVersion)
        return HistoryHeader::Damaged;
    if (version)
        *version = named;
    if (named == fileVersion && ends && whole)
        return HistoryHeader::Ours;
    // A later version, or this one's number with more than it knows.
    return HistoryHeader::Newer;
}

QByteArray ReactionHistory::HeaderLine(int version)
{
    QByteArray line(HeaderName.data(), HeaderName.size());
    line += ',';
    AppendNumber(line, version);
    return line + "\r\n";
}

QByteArray ReactionHistory::Line(const ReactionRecord &record, int version)
{
    QByteArray line;
    line.reserve(80);
    AppendLine(line, record, version);
    return line;
}

QByteArray ReactionHistory::CsvHeader()
{
    // Column names in the order in which AppendLine writes the fields of a version 2 line.
    return "utc_time,difficulty,level,target,blocks,cell,reaction_ms,try,game,refresh_hz,presented\r\n";
}

void ReactionHistory::AppendCsv(QByteArray &out, const ReactionRecord &record)
{
    // A CSV row is a history line of this version: the same bytes Append writes.
    AppendLine(out, record, Version);
}

namespace {

// Drains reader, then copies its scan into the HistoryScan part of the result; the scan is taken
// only after the last Next, when its counts are final.
template<typename Reader>
HistoryContents ReadAll(Reader &reader)
{
    QList<ReactionRecord> records;
    ReactionRecord record;
    while (reader.Next(record))
        records.append(record);
    HistoryContents contents;
    static_cast<HistoryScan &>(contents) = reader.scan();
    contents.records = std::move(records);
    return contents;
}

} // namespace

HistoryContents ReactionHistory::Parse(QByteArrayView bytes, qsizetype chunk, int fileVersion)
{
    HistoryFileReader reader(bytes, fileVersion, chunk);
    return ReadAll(reader);
}

HistoryContents ReactionHistory::Read() const
{
    HistoryReader reader(*this);
    return ReadAll(reader);
}

FileResult ReactionHistory::Append(const QList<ReactionRecord> &records) const
{
    using namespace SystemFiles;
    // With nothing to write, or nowhere to write it, this succeeds without taking the lock.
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
    if (info.isDir())
        return WriteError(file, FileCause::IsFolder);
    if (info.exists() && !info.isFile())
        return WriteError(file, FileCause::NotAFile);

    FileResult done;
    OpenFile history;
    qint64 size = 0;
    QByteArray batch;
    if (info.exists()) {
        // An existing file is opened here with false; a missing one, or one moved aside below, is
        // opened further down with true.
        history.fd = OpenForUpdate(file, false);
        if (history.fd < 0)
            return WriteError(file, errno);
        size = SizeOf(history.fd);
        if (size < 0)
            return WriteError(file, errno);
    }
    if (size > 0) {
        // Only the first line and the last byte matter here, not the whole file.
        HistoryHeader header = HistoryHeader::Damaged;
        // A file over MaxFileBytes keeps header Damaged and is moved aside like any other damage.
        if (size <= MaxFileBytes) {
            // One byte more than a line can hold tells a first line that ends in time from one
            // that is too long.
            QByteArray head(MaxLineBytes + 1, Qt::Uninitialized);
            const qint64 got = ReadAt(history.fd, 0, head.data(), head.size());
            if (got < 0)
                return WriteError(file, errno);
            head.truncate(got);
            const qsizetype end = head.indexOf('\n');
            QByteArrayView first = end < 0 ? QByteArrayView(head).first(qMin(got, qint64(MaxLineBytes)))
                                           : QByteArrayView(head).first(end);
            if (first.endsWith('\r'))
                first.chop(1);
            // The header counts as whole when its LF was found or the file ends within
            // MaxLineBytes. A header cut off at the limit is never Ours, so the file is refused as
            // Newer.
            header = Classify(first, end >= 0 || got <= MaxLineBytes);
        }
        if (header == HistoryHeader::Newer)
            return WriteError(file, FileCause::NewerVersion);
        if (header == HistoryHeader::Damaged) {
            // Not a history this version can add to: it is kept as it is,
            // under another name, and a new one begins.
            history.Close();
            // done keeps what was moved aside; it is returned on success and copied into the
            // result of a later failure.
            done = DataFiles::MoveAside(file, KeptFile::Why::Damaged);
            if (!done.ok)
                return done;
            size = 0;
        } else {
            // A last byte other than LF means an earlier append was cut short; CR LF ends that
            // line so that the new records start on lines of their own.
            char last = '\n';
            if (ReadAt(history.fd, size - 1, &last, 1) != 1)
                return WriteError(file, errno);
            if (last != '\n')
                batch = "\r\n";
        }
    }
    // No descriptor yet means there was no file or it was moved aside, so this append makes the
    // file and removes it if the write fails.
    const bool created = history.fd < 0;
    if (created) {
        history.fd = OpenForUpdate(file, true);
        if (history.fd < 0)
            return WriteError(file, errno);
    }
    if (size == 0)
        batch = HeaderLine();
    batch.reserve(batch.size() + records.size() * 52);
    for (const ReactionRecord &record : records)
        AppendCsv(batch, record);

    // The write starts at the size measured above rather than at the current end, so CutTo can
    // undo exactly this batch; a failed seek reports its errno.
    int error = SeekTo(history.fd, size) ? WriteAll(history.fd, batch) : errno;
    if (error == 0)
        error = Sync(history.fd);
    if (error != 0) {
        // Nothing of a batch that failed stays behind, nor a file it made.
        CutTo(history.fd, size);
        history.Close();
        if (created)
            QFile::remove(file);
        FileResult failed = WriteError(file, error);
        failed.kept = done.kept;
        return failed;
    }
    return done;
}

} // namespace zuppix
