// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HistoryStats.h"
#include "storage/ReactionHistory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <climits>

#include "TestFiles.h"

using namespace zuppix;

Q_DECLARE_METATYPE(zuppix::HistoryHeader)

namespace {

// 2026-12-13T18:35:35Z
constexpr qint64 Noon = 1797186935;

ReactionRecord Block(quint32 game, int level, int target, int cell, int ms, int tryNumber = 1,
                     Difficulty difficulty = Difficulty::Master, qint64 utc = Noon)
{
    ReactionRecord r;
    r.utcSeconds = utc;
    r.difficulty = difficulty;
    r.level = qint8(level);
    r.target = qint8(target);
    r.blocks = qint8(BlocksPerTarget(level));
    r.cell = qint8(cell);
    r.reactionMs = ms;
    r.tryNumber = qint16(tryNumber);
    r.game = game;
    return r;
}

// Every block of a level played through in one try, each hit after ms.
QList<ReactionRecord> PlayedLevel(quint32 game, int level, int ms, qint64 utc = Noon,
                                  Difficulty difficulty = Difficulty::Master)
{
    QList<ReactionRecord> records;
    for (int target = 1; target <= TargetsPerLevel(level); ++target)
        for (int block = 1; block <= BlocksPerTarget(level); ++block)
            records.append(Block(game, level, target, block, ms, 1, difficulty, utc));
    return records;
}

} // namespace

class TestReactionHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Catches a writer and reader that disagree on a field, or a header written twice.
    void appendedRecordsReadBackInOrder()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        QList<ReactionRecord> first = {Block(0xdeadbeef, 1, 1, 7, 312), Block(0xdeadbeef, 1, 2, 25, -1, 3)};
        first[0].refreshMilliHz = 59951;
        first[0].onset = game::OnsetSource::Presentation;
        first[1].refreshMilliHz = 144000;
        QList<ReactionRecord> second = {Block(1, 15, 1, 1, 99999, 32767, Difficulty::Beginner, 0)};
        second[0].refreshMilliHz = UINT_MAX;
        QVERIFY(history.Append(first).ok);
        QVERIFY(history.Append(second).ok);

        const QByteArray bytes = ReadAll(history.path());
        QCOMPARE(bytes,
                 "\"Zuppix reaction history\",2\r\n"
                 "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,deadbeef,59.951,1\r\n"
                 "2026-12-13T18:35:35Z,3,1,2,1,25,,3,deadbeef,144.000,0\r\n"
                 "1970-01-01T00:00:00Z,1,15,1,5,1,99999,32767,00000001,4294967.295,0\r\n");
        const HistoryContents read = history.Read();
        QCOMPARE(read.version, 2);
        QCOMPARE(read.damaged, 0);
        QCOMPARE(read.records, first + second);
    }

    // A writer killed mid-line: the reader skips the piece, the next append
    // does not glue onto it, and the piece itself stays in the file.
    void cutShortLineIsSkippedAndNotGluedOnto()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        QVERIFY(history.Append({Block(5, 2, 1, 3, 400)}).ok);
        const QByteArray piece = "2026-12-13T18:35:36Z,3,2,2,1,1";
        QFile file(history.path());
        QVERIFY(file.open(QIODevice::Append));
        file.write(piece);
        file.close();

        HistoryContents read = history.Read();
        QVERIFY(read.partialTail);
        QCOMPARE(read.records.size(), 1);
        QCOMPARE(read.damaged, 0);

        QVERIFY(history.Append({Block(5, 2, 3, 4, 500)}).ok);
        const QByteArray bytes = ReadAll(history.path());
        QVERIFY(bytes.contains(piece + "\r\n2026-12-13T18:35:35Z,3,2,3,1,4,500,1,00000005,0,0\r\n"));
        read = history.Read();
        QVERIFY(!read.partialTail);
        QCOMPARE(read.damaged, 1);
        QCOMPARE(read.records, (QList<ReactionRecord> {Block(5, 2, 1, 3, 400), Block(5, 2, 3, 4, 500)}));
    }

    void damagedLinesAreCountedAndKept_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("garbage") << QByteArray("\x01\xff nonsense");
        QTest::newRow("version 1's fields") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5");
        QTest::newRow("too few fields") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,60.000");
        QTest::newRow("too many fields") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,0,0,9");
        QTest::newRow("bad time") << QByteArray("2026-13-13T18:35:35Z,3,1,1,1,7,312,1,5,0,0");
        QTest::newRow("no difficulty") << QByteArray("2026-12-13T18:35:35Z,0,1,1,1,7,312,1,5,0,0");
        QTest::newRow("level 16") << QByteArray("2026-12-13T18:35:35Z,3,16,1,1,7,312,1,5,0,0");
        QTest::newRow("target beyond level") << QByteArray("2026-12-13T18:35:35Z,3,15,2,5,7,312,1,5,0,0");
        QTest::newRow("cell 26") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,26,312,1,5,0,0");
        QTest::newRow("negative reaction") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,-3,1,5,0,0");
        QTest::newRow("game not hex") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,xyz,0,0");
        QTest::newRow("game too long") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,123456789,0,0");
        QTest::newRow("no refresh") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,,0");
        QTest::newRow("refresh to two decimals") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,59.95,0");
        QTest::newRow("refresh with a sign") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,-60.000,0");
        QTest::newRow("refresh beyond 32 bits") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,4294967.296,0");
        QTest::newRow("no onset") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,60.000,");
        QTest::newRow("onset neither 0 nor 1") << QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,60.000,2");
    }

    // Catches a reader that trusts a field, and a writer that tidies damage away.
    void damagedLinesAreCountedAndKept()
    {
        QFETCH(QByteArray, line);
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        const QByteArray before = ReactionHistory::HeaderLine() + line + "\r\n"
            + ReactionHistory::Line(Block(9, 1, 1, 1, 250));
        WriteRaw(history.path(), before);

        QCOMPARE(history.Read().damaged, 1);
        QCOMPARE(history.Read().records.size(), 1);
        QVERIFY(history.Append({Block(9, 1, 2, 2, 260)}).ok);
        QVERIFY(ReadAll(history.path()).startsWith(before));
        QCOMPARE(history.Read().records.size(), 2);
    }

    // Appends go only to a file that begins with exactly the header this
    // version writes. A newer version's file is read as far as this one
    // understands it and never written to; anything else is kept aside whole
    // and a new history begins.
    void appendsOnlyBehindThisVersionsHeader_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::addColumn<HistoryHeader>("header");
        QTest::addColumn<int>("version");
        const QByteArray name = "\"Zuppix reaction history\"";
        QTest::newRow("this version's") << name + ",2\r\n" << HistoryHeader::Ours << 2;
        QTest::newRow("this version's, ended by LF alone") << name + ",2\n" << HistoryHeader::Ours << 2;
        QTest::newRow("version 3") << name + ",3\r\n" << HistoryHeader::Newer << 3;
        QTest::newRow("version beyond nine digits") << name + ",1000000000\r\n" << HistoryHeader::Newer << INT_MAX;
        QTest::newRow("version 3 with a field") << name + ",3,utf8\r\n" << HistoryHeader::Newer << 3;
        QTest::newRow("version 2 with a field") << name + ",2,more\r\n" << HistoryHeader::Newer << 2;
        QTest::newRow("version 1's, in this version's file") << name + ",1\r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + name + ",2\r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("trailing space") << name + ",2 \r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("padded version") << name + ",02\r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("version 0") << name + ",0\r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("no version") << name + "\r\n" << HistoryHeader::Damaged << 0;
        QTest::newRow("another file's first line")
            << QByteArray("\"Ann\",20000,\"Bob\",19000\r\n") << HistoryHeader::Damaged << 0;
        QTest::newRow("an empty first line") << QByteArray("\r\n") << HistoryHeader::Damaged << 0;
        QTest::newRow("a first line longer than any") << QByteArray(5000, '1') + "\r\n" << HistoryHeader::Damaged << 0;
    }
    void appendsOnlyBehindThisVersionsHeader()
    {
        QFETCH(QByteArray, firstLine);
        QFETCH(HistoryHeader, header);
        QFETCH(int, version);
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        const QByteArray line = header == HistoryHeader::Newer
            ? QByteArray("2026-12-13T18:35:35Z,3,1,1,1,7,312,1,5,0,0,extra\r\n")
            : ReactionHistory::Line(Block(5, 1, 1, 7, 312));
        const QByteArray before = firstLine + line;
        WriteRaw(history.path(), before);

        const HistoryContents read = history.Read();
        QCOMPARE(read.header, header);
        QCOMPARE(read.version, version);
        QCOMPARE(read.records, (QList<ReactionRecord> {Block(5, 1, 1, 7, 312)}));

        const ReactionRecord next = Block(5, 1, 2, 1, 300);
        const FileResult appended = history.Append({next});
        switch (header) {
        case HistoryHeader::Ours:
            QVERIFY(appended.ok);
            QCOMPARE(ReadAll(history.path()), before + ReactionHistory::Line(next));
            break;
        case HistoryHeader::Newer:
            QVERIFY(!appended.ok);
            QCOMPARE(appended.cause, FileCause::NewerVersion);
            QCOMPARE(ReadAll(history.path()), before);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                     QStringList {ReactionHistory::FileName});
            break;
        case HistoryHeader::Damaged:
        case HistoryHeader::None:
            QVERIFY(appended.ok);
            QCOMPARE(appended.kept.size(), 1);
            QCOMPARE(appended.kept[0].keptAs, history.path() + QStringLiteral(".damaged"));
            QCOMPARE(ReadAll(appended.kept[0].keptAs), before);
            QCOMPARE(ReadAll(history.path()), ReactionHistory::HeaderLine() + ReactionHistory::Line(next));
            break;
        }
    }

    // Lines cut anywhere by the reader's buffer read as whole ones: the same
    // records, damage and header whatever the size of the reads.
    void readingDoesNotDependOnTheBuffer()
    {
        QByteArray bytes = ReactionHistory::HeaderLine();
        for (int target = 1; target <= 15; ++target)
            bytes += ReactionHistory::Line(Block(7, 1, target, target, 100 + target));
        bytes += QByteArray(5000, 'x') + "\r\n" + "broken\r\n" + ReactionHistory::Line(Block(7, 2, 1, 3, 90));
        const HistoryContents whole = ReactionHistory::Parse(bytes);
        QCOMPARE(whole.records.size(), 16);
        QCOMPARE(whole.damaged, 2);
        for (const qsizetype chunk : {1, 2, 7, 48, 4096, 5000}) {
            const HistoryContents read = ReactionHistory::Parse(bytes, chunk);
            QCOMPARE(read.records, whole.records);
            QCOMPARE(read.damaged, whole.damaged);
            QCOMPARE(read.header, HistoryHeader::Ours);
        }
    }

    // Version 1's file is read first, its records as shown on an unknown
    // display and timed from the paint, and is never written to: not by an
    // append, not when it is damaged or unreadable. An older build may go on
    // appending to it after this version began its own file; those records
    // are read too, and the games of both files come in the order they started.
    void versionOneFileIsReadAndNeverWritten_data()
    {
        QTest::addColumn<QByteArray>("oldFile"); // "" for a folder in its place
        QTest::addColumn<int>("oldRecords");
        QTest::addColumn<int>("damaged");
        QTest::addColumn<bool>("readable");
        const QByteArray game1 = ReactionHistory::Line(Block(1, 1, 1, 7, 300, 1, Difficulty::Master, Noon), 1);
        const QByteArray header = ReactionHistory::HeaderLine(1);
        QTest::newRow("version 1's") << header + game1 << 1 << 0 << true;
        QTest::newRow("with a damaged line and a cut-short end")
            << header + "broken\r\n" + game1 + game1.first(20) << 1 << 2 << true;
        QTest::newRow("without its header") << game1 + game1 << 2 << 0 << true;
        QTest::newRow("a later version's header") << ReactionHistory::HeaderLine(2) + game1 << 1 << 0 << true;
        QTest::newRow("a folder in its place") << QByteArray() << 0 << 0 << false;
    }
    void versionOneFileIsReadAndNeverWritten()
    {
        QFETCH(QByteArray, oldFile);
        QFETCH(int, oldRecords);
        QFETCH(int, damaged);
        QFETCH(bool, readable);
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        if (oldFile.isEmpty())
            QVERIFY(QDir().mkpath(history.oldPath()));
        else
            WriteRaw(history.oldPath(), oldFile);

        // This version's game 2 starts an hour after game 1, then an older
        // build plays game 3 between them, into its own file.
        ReactionRecord shown = Block(2, 1, 1, 8, 200, 1, Difficulty::Master, Noon + 3600);
        shown.refreshMilliHz = 60000;
        shown.onset = game::OnsetSource::Presentation;
        QVERIFY(history.Append({shown}).ok);
        // As version 1 appends: a cut-short line ended first.
        const ReactionRecord older = Block(3, 1, 1, 9, 250, 1, Difficulty::Master, Noon + 1800);
        const QByteArray olderLines = (oldFile.endsWith('\n') ? "" : "\r\n") + ReactionHistory::Line(older, 1);
        if (!oldFile.isEmpty()) {
            QFile file(history.oldPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write(olderLines);
        }
        QVERIFY(history.Append({shown}).ok);

        if (!oldFile.isEmpty())
            QCOMPARE(ReadAll(history.oldPath()), oldFile + olderLines);
        else
            QVERIFY(QFileInfo(history.oldPath()).isDir());
        QStringList files = {ReactionHistory::OldFileName, ReactionHistory::FileName};
        if (oldFile.isEmpty())
            files.removeFirst();
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);

        const HistoryContents read = history.Read();
        const int fromOld = oldFile.isEmpty() ? 0 : oldRecords + 1;
        QCOMPARE(read.records.size(), fromOld + 2);
        QCOMPARE(read.recordCount, fromOld + 2);
        QCOMPARE(read.damaged, damaged);
        QCOMPARE(read.result.ok, readable);
        if (!readable)
            QCOMPARE(read.result.path, history.oldPath());
        QCOMPARE(read.header, HistoryHeader::Ours);
        QCOMPARE(read.version, ReactionHistory::Version);
        for (int i = 0; i < read.records.size(); ++i) {
            const bool old = i < fromOld;
            QCOMPARE(read.records[i].refreshMilliHz, old ? 0u : 60000u);
            QCOMPARE(read.records[i].onset, old ? game::OnsetSource::Paint : game::OnsetSource::Presentation);
        }
        if (fromOld > 0) {
            QCOMPARE(read.records[fromOld - 1], older);
            const auto day = [](qint64) { return QDate(2026, 12, 13); };
            const HistoryStats stats = Summarise(read.records, Difficulty::None, 0, day);
            QCOMPARE(stats.games, 3);
            QList<qint64> starts;
            for (const HistoryStats::Point &point : stats.byGame)
                starts.append(point.utcSeconds);
            QCOMPARE(starts, (QList<qint64> {Noon, Noon + 1800, Noon + 3600}));
        }
    }

    // A file far larger than play could make is refused by its size, at
    // once, with nothing read; the next append keeps it aside without
    // copying it and begins a new history.
    void fileLargerThanPlayIsRefusedByItsSize()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        {
            QFile file(history.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ReactionHistory::HeaderLine());
            // Sparse: it takes no room on the disk.
            QVERIFY(file.resize(ReactionHistory::MaxFileBytes + 1));
        }
        QElapsedTimer took;
        took.start();
        const HistoryContents read = history.Read();
        QVERIFY(!read.result.ok);
        QCOMPARE(read.result.problem, FileProblem::CannotRead);
        QCOMPARE(read.result.cause, FileCause::TooLarge);
        QCOMPARE(read.result.detail, QString::number(ReactionHistory::MaxFileBytes + 1));
        QVERIFY(read.records.isEmpty());

        const FileResult appended = history.Append({Block(1, 1, 1, 1, 100)});
        QVERIFY(appended.ok);
        QCOMPARE(appended.kept.size(), 1);
        QCOMPARE(QFileInfo(appended.kept[0].keptAs).size(), ReactionHistory::MaxFileBytes + 1);
        QCOMPARE(history.Read().records.size(), 1);
        QVERIFY2(took.elapsed() < 5000, "the large file was read or copied");
    }

    // Without a data folder nothing is kept and nothing fails.
    void noFolderKeepsNothing()
    {
        const ReactionHistory history {QString()};
        QVERIFY(history.Append({Block(1, 1, 1, 1, 100)}).ok);
        QVERIFY(!history.Read().exists);
    }

    // A folder in the file's place is refused, not appended into.
    void notAPlainFileIsRefused()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        QVERIFY(QDir().mkpath(history.path()));
        const FileResult result = history.Append({Block(1, 1, 1, 1, 100)});
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::CannotWrite);
        QCOMPARE(result.cause, FileCause::IsFolder);
        QCOMPARE(result.path, history.path());
    }

    // A game a day for a year stays a few MB (catches a bloated line format).
    void yearOfDailyGamesStaysSmall()
    {
        qsizetype bytes = 0;
        for (int level = 1; level <= LevelCount; ++level)
            for (ReactionRecord r : PlayedLevel(0xffffffff, level, 1234, Noon, Difficulty::Intermediate)) {
                r.refreshMilliHz = 143998;
                r.onset = game::OnsetSource::Presentation;
                bytes += ReactionHistory::Line(r).size();
            }
        // Slow players repeat levels: count every level twice. Version 2's
        // display fields add up to 10 bytes to a line of about 47.
        QCOMPARE_LE(365 * 2 * bytes, 12 * 1024 * 1024);
    }

    // The export is the history's records under a header, in RFC 4180's CR LF.
    void csvHasHeaderAndOneRowPerRecord()
    {
        QByteArray csv = ReactionHistory::CsvHeader();
        ReactionHistory::AppendCsv(csv, Block(0xab, 4, 2, 13, -1, 2, Difficulty::Beginner));
        QCOMPARE(csv,
                 "utc_time,difficulty,level,target,blocks,cell,reaction_ms,try,game,refresh_hz,presented\r\n"
                 "2026-12-13T18:35:35Z,1,4,2,2,13,,2,000000ab,0,0\r\n");
    }

    // Catches off-by-one ranks, bins, counts and a difficulty filter that leaks.
    void summaryGivesDistributionCountsAndBests()
    {
        QList<ReactionRecord> records;
        // Game 1 on day one: level 1 played through, ten hits at 100..1000 ms
        // over 15 targets (the rest at 500), then level 2 lost on a miss.
        for (int target = 1; target <= 15; ++target)
            records.append(Block(1, 1, target, 1, target <= 10 ? target * 100 : 500, 1, Difficulty::Master, Noon));
        records.append(Block(1, 2, 1, 1, 2500, 1, Difficulty::Master, Noon + 60));
        records.append(Block(1, 2, 2, 1, -1, 1, Difficulty::Master, Noon + 61));
        // Game 2, a day later: level 2 played through at 200 ms.
        records += PlayedLevel(2, 2, 200, Noon + 86400);
        // A Beginner game that the Master figures must not see.
        records += PlayedLevel(3, 5, 50, Noon + 100, Difficulty::Beginner);

        const auto day = [](qint64 utc) { return QDate(2026, 12, 13).addDays((utc - Noon) / 86400); };
        const HistoryStats master = Summarise(records, Difficulty::Master, 2, day);
        QCOMPARE(master.games, 2);
        QCOMPARE(master.targets, 15 + 2 + 14);
        QCOMPARE(master.allTime.hits, 15 + 1 + 14);
        QCOMPARE(master.allTime.misses, 1);
        QCOMPARE(master.allTime.median, 200); // 15th of 30 sorted values
        QCOMPARE(master.allTime.p90, 800);    // 27th
        QCOMPARE(master.thisGame.hits, 14);
        QCOMPARE(master.thisGame.median, 200);
        QCOMPARE(master.fastest, 100);
        QCOMPARE(master.bestLevel, 2);
        QCOMPARE(master.bestGameMedian, 200);
        QCOMPARE(master.bestGameUtc, Noon + 86400);
        QCOMPARE(master.histogram[2], 1);                          // 100..149 ms
        QCOMPARE(master.histogram[4], 1 + 14);                     // 200..249 ms: one in game 1, all of game 2
        QCOMPARE(master.histogram[HistoryStats::BinCount - 1], 1); // 2500 ms, slower than the last bin
        QCOMPARE(master.byGame.size(), 2);
        QCOMPARE(master.byGame[0].median, 500);
        QCOMPARE(master.byGame[1].day, QDate(2026, 12, 14));
        QCOMPARE(master.byDay.size(), 2);
        QCOMPARE(master.byDay[1].hits, 14);

        const HistoryStats all = Summarise(records, Difficulty::None, 0, day);
        QCOMPARE(all.games, 3);
        QCOMPARE(all.fastest, 50);
        QCOMPARE(all.bestLevel, 5);
        QCOMPARE(all.thisGame.hits, 0);
        QCOMPARE(all.thisGame.median, -1);
        QCOMPARE(all.byDay.size(), 2);

        const HistoryStats none = Summarise({}, Difficulty::None);
        QCOMPARE(none.allTime.median, -1);
        QCOMPARE(none.games, 0);
    }
};

QTEST_GUILESS_MAIN(TestReactionHistory)
#include "test_reactionhistory.moc"
