// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/RecordFormat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "SkipAsked.h"
#include "TestFiles.h"

#ifdef Q_OS_UNIX
#include "FileFaults.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

using namespace zuppix;

Q_DECLARE_METATYPE(zuppix::Record)

namespace {

RecordField S(const QString &text)
{
    return RecordField::string(text);
}

RecordField I(qint64 number)
{
    return RecordField::integer(number);
}

} // namespace

class TestRecordFormat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A wrong separator, lost minus sign, missing CR or a comma splitting a name would show here.
    void lineRoundTrip_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("top-ten line") << Record {S("Zuppix Beginner"), I(0), S("Zuppix Intermediate"), I(0),
                                                 S("Zuppix "),         I(0)}
                                      << QByteArray(
                                             "\"Zuppix Beginner\",0,\"Zuppix Intermediate\",0,\"Zuppix \",0\r\n");
        QTest::newRow("comma inside a name")
            << Record {S("Smith, Jo"), I(21000)} << QByteArray("\"Smith, Jo\",21000\r\n");
        QTest::newRow("negative numbers") << Record {I(-5), I(-32768), I(32767)} << QByteArray("-5,-32768,32767\r\n");
        QTest::newRow("empty string") << Record {S(""), I(7)} << QByteArray("\"\",7\r\n");
        QTest::newRow("single count") << Record {I(100)} << QByteArray("100\r\n");
        QTest::newRow("non-ASCII name as UTF-8")
            << Record {S(QStringLiteral("Zoë Ångström"))} << QByteArray("\"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m\"\r\n");
    }
    void lineRoundTrip()
    {
        QFETCH(Record, record);
        QFETCH(QByteArray, bytes);
        QCOMPARE(RecordFormat::formatLine(record), bytes);
        const QList<QByteArray> lines = RecordFormat::splitLines(bytes);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(RecordFormat::parseLine(lines[0]), std::optional<Record>(record));
    }

    // A quote or line break written raw would split the line into other fields.
    void unwritableCharactersAreReplaced()
    {
        const QByteArray line = RecordFormat::formatLine({S("Say \"hi\"\r\nnow"), I(1)});
        QCOMPARE(line, QByteArray("\"Say 'hi'  now\",1\r\n"));
        const QList<QByteArray> lines = RecordFormat::splitLines(line);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(RecordFormat::parseLine(lines[0])->size(), 2);
    }

    // Damaged line ends must still give the right lines, and no phantom last line.
    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("CR LF") << QByteArray("1\r\n\"a\"\r\n") << QList<QByteArray> {"1", "\"a\""};
        QTest::newRow("lone LF") << QByteArray("1\n\"a\"\n") << QList<QByteArray> {"1", "\"a\""};
        QTest::newRow("no final line end") << QByteArray("1\r\n\"a\"") << QList<QByteArray> {"1", "\"a\""};
        QTest::newRow("empty file") << QByteArray() << QList<QByteArray> {};
        QTest::newRow("blank line kept") << QByteArray("1\r\n\r\n2\r\n") << QList<QByteArray> {"1", "", "2"};
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                       "3\r\n")
                                         << QList<QByteArray> {"3"};
        QTest::newRow("lone CR") << QByteArray("1\r\"a\"\r") << QList<QByteArray> {"1", "\"a\""};
        QTest::newRow("CR, LF and CR LF mixed")
            << QByteArray("1\r2\n3\r\n\r4") << QList<QByteArray> {"1", "2", "3", "", "4"};
        QTest::newRow("UTF-16 LE with its mark") << QByteArray("\xFF\xFE"
                                                               "1\0\r\0\n\0\"\0\xEB\0\"\0",
                                                               14)
                                                 << QList<QByteArray> {"1", "\"\xC3\xAB\""};
        QTest::newRow("UTF-16 BE with its mark") << QByteArray("\xFE\xFF\0"
                                                               "1\0\r\0\n",
                                                               8)
                                                 << QList<QByteArray> {"1"};
    }
    void splitLines()
    {
        QFETCH(QByteArray, data);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(RecordFormat::splitLines(data), lines);
    }

    // Anything that is not fields of the format is reported, never half-read.
    void malformedLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("unclosed quote") << QByteArray("\"Ann,0");
        QTest::newRow("bare word") << QByteArray("Ann,0");
        QTest::newRow("empty field") << QByteArray("1,,2");
        QTest::newRow("trailing comma") << QByteArray("1,");
        QTest::newRow("text after quote") << QByteArray("\"Ann\"x,0");
        QTest::newRow("two strings without comma") << QByteArray("\"a\" \"b\"");
        QTest::newRow("plus sign") << QByteArray("+5");
        QTest::newRow("digits then letters") << QByteArray("12x");
        QTest::newRow("lone minus") << QByteArray("-");
        QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999");
    }
    void malformedLines()
    {
        QFETCH(QByteArray, line);
        QCOMPARE(RecordFormat::parseLine(line), std::nullopt);
    }

    // Spaces around fields are harmless and are read past.
    void spacesAroundFieldsAreRead()
    {
        QCOMPARE(RecordFormat::parseLine(" 12 , \"a b\" ,-3"), std::optional<Record>(Record {I(12), S("a b"), I(-3)}));
    }

    // A 16-bit field must not silently wrap, nor read a string as a number.
    void int16Fields()
    {
        const Record record {I(32767), I(32768), I(-32768), I(-32769), S("7")};
        QCOMPARE(RecordFormat::int16At(record, 0), std::optional<qint16>(32767));
        QCOMPARE(RecordFormat::int16At(record, 1), std::nullopt);
        QCOMPARE(RecordFormat::int16At(record, 2), std::optional<qint16>(-32768));
        QCOMPARE(RecordFormat::int16At(record, 3), std::nullopt);
        QCOMPARE(RecordFormat::int16At(record, 4), std::nullopt);
        QCOMPARE(RecordFormat::int16At(record, 5), std::nullopt);
        QCOMPARE(RecordFormat::stringAt(record, 0), std::nullopt);
        QCOMPARE(RecordFormat::stringAt(record, 4), std::optional<QString>("7"));
    }

    // The new content replaces the old whole; a missing file is no error.
    void writeThenRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("table.dat");
        QVERIFY(!RecordFormat::readFile(path).exists);
        QVERIFY(RecordFormat::readFile(path).result.ok);
        WriteRaw(path, "old content that is longer\r\n");
        QVERIFY(RecordFormat::writeFile(path, "1\r\n").ok);
        const FileContent content = RecordFormat::readFile(path);
        QVERIFY(content.exists);
        QVERIFY(content.result.ok);
        QCOMPARE(content.data, QByteArray("1\r\n"));
    }

    // A file is read whole or not at all: one larger than the game ever makes
    // is refused by its size before any of it is read, and is to be kept
    // aside as damage, never read in part and then replaced.
    void largeFilesAreRefusedBySize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("at the limit") << RecordFormat::MaxFileSize << true;
        QTest::newRow("one byte past the limit") << RecordFormat::MaxFileSize + 1 << false;
        // Made at once and holding no blocks: reading it would take minutes.
        QTest::newRow("sparse, 64 GB") << (qint64(64) << 30) << false;
    }
    void largeFilesAreRefusedBySize()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath("HighScores.dat");
        WriteRaw(path, {});
        if (!QFile(path).resize(size))
            SKIP_IF_ASKED("This file system cannot hold a file this large");
        const FileContent content = RecordFormat::readFile(path);
        QVERIFY(content.exists);
        QCOMPARE(content.result.ok, read);
        QCOMPARE(content.data.size(), read ? size : 0);
        QCOMPARE(content.keepAside, read ? std::nullopt : std::optional(KeptFile::Why::Damaged));
        if (!read) {
            QCOMPARE(content.result.problem, FileProblem::CannotRead);
            QCOMPARE(content.result.cause, FileCause::TooLarge);
            QCOMPARE(content.result.detail, QString::number(size));
            QCOMPARE(content.result.path, path);
        }
    }

    // A failed write must say so, name the file, and leave no partial file.
    void failedWriteNamesTheFile()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("plain"), "x");
        const QString path = dir.filePath("plain/sub.dat");
        const FileResult result = RecordFormat::writeFile(path, "1\r\n");
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::CannotWrite);
        QCOMPARE(result.path, path);
        QCOMPARE(ReadAll(dir.filePath("plain")), QByteArray("x"));
    }

    // A write refused by the folder must leave the old file as it was.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("game.dat");
        WriteRaw(path, "1,2\r\n");
#ifndef Q_OS_UNIX
        QSKIP("A folder that refuses root's writes is made with POSIX users");
#else
        FileResult result;
        {
            const faults::ReadOnlyFolder locked(dir.path());
            if (!locked.effective())
                SKIP_IF_ASKED("This user's writes cannot be refused by a read-only folder here");
            result = RecordFormat::writeFile(path, "3,4\r\n");
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::CannotWrite);
        QCOMPARE(result.path, path);
        QCOMPARE(ReadAll(path), QByteArray("1,2\r\n"));
#endif
    }

    // Only a missing name or a plain file is replaced; a link of any kind, or
    // whatever else stands in the file's place, is refused and left exactly
    // as it was, and nothing is created or changed where a link points.
    void linksAndOtherFilesInPlace_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a plain file elsewhere") << "link to file";
        QTest::newRow("dangling link") << "dangling link";
        QTest::newRow("link to a pipe") << "link to pipe";
        QTest::newRow("link to a folder") << "link to folder";
        QTest::newRow("link to a device") << "link to device";
        QTest::newRow("pipe") << "pipe";
    }
    void linksAndOtherFilesInPlace()
    {
        QFETCH(QString, kind);
#ifndef Q_OS_UNIX
        QSKIP("Pipes, device nodes and these links are POSIX files");
#else
        QTemporaryDir root;
        QDir().mkpath(root.filePath("data"));
        QDir().mkpath(root.filePath("elsewhere"));
        const QString path = root.filePath("data/HighScores.dat");
        const QString target = root.filePath("elsewhere/target");
        const QByteArray targetPath = QFile::encodeName(target);
        if (kind == "link to file")
            WriteRaw(target, "old\r\n");
        else if (kind == "link to pipe" || kind == "pipe")
            QCOMPARE(::mkfifo(kind == "pipe" ? QFile::encodeName(path).constData() : targetPath.constData(), 0644), 0);
        else if (kind == "link to folder")
            QVERIFY(QDir().mkpath(target));
        else if (kind == "link to device" && ::mknod(targetPath.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            SKIP_IF_ASKED("This user cannot make a device node");
        if (kind != "pipe")
            QVERIFY(QFile::link(target, path));
        QFileInfo before(target);
        const bool targetExisted = before.exists();

        const FileResult result = RecordFormat::writeFile(path, "new\r\n");
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, kind == "pipe" ? FileProblem::CannotWrite : FileProblem::ThroughLink);
        QCOMPARE(result.path, path);
        // The link stays a link, and what it leads to keeps its kind.
        QCOMPARE(QFileInfo(path).isSymLink(), kind != "pipe");
        const QFileInfo after(target);
        QCOMPARE(after.exists(), targetExisted);
        QCOMPARE(after.isFile(), kind == "link to file");
        if (kind == "link to file")
            QCOMPARE(ReadAll(target), QByteArray("old\r\n"));
        const QStringList left = QDir(root.filePath("elsewhere"))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left, targetExisted ? QStringList {"target"} : QStringList {});
#endif
    }

    // A full disk cuts a write short; that must fail and keep the old file whole.
    void shortWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("HighScores.dat");
        WriteRaw(path, "1,2\r\n");
#ifndef Q_OS_UNIX
        QSKIP("A full disk is stood in for by a POSIX file-size limit");
#else
        FileResult result;
        {
            const faults::FullDisk full(8);
            result = RecordFormat::writeFile(path, QByteArray(600, 'x'));
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::CannotWrite);
        QCOMPARE(result.path, path);
        QCOMPARE(ReadAll(path), QByteArray("1,2\r\n"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestRecordFormat)
#include "test_recordformat.moc"
