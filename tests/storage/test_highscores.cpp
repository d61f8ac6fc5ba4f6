// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/HighScores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "EnterScore.h"
#include "TestFiles.h"

using namespace zuppix;

namespace {

const QByteArray ResetLine = "\"Zuppix Beginner\",0,\"Zuppix Intermediate\",0,\"Zuppix \",0\r\n";
const QByteArray GoodLine = "\"Bea\",15000,\"Ian\",16000,\"Max\",17000\r\n";

QByteArray Lines(const QByteArray &line, int count)
{
    return line.repeated(count);
}

// A file whose Beginner table holds the given rows (names and scores), the
// others their reset content; line ends as given so a rewrite can be seen.
QByteArray BeginnerFile(const QList<QPair<QString, int>> &rows, const QByteArray &lineEnd = "\r\n")
{
    QByteArray data;
    for (const auto &[name, score] : rows) {
        data += RecordFormat::formatLine({RecordField::string(name), RecordField::integer(score),
                                          RecordField::string("Zuppix Intermediate"), RecordField::integer(0),
                                          RecordField::string("Zuppix "), RecordField::integer(0)})
                    .chopped(2)
            + lineEnd;
    }
    return data;
}

// The tables in memory in the file's layout, to compare without writing.
QByteArray Render(const HighScores &scores)
{
    QByteArray data;
    for (int row = 0; row < 10; ++row) {
        Record record;
        for (Difficulty d : {Difficulty::Beginner, Difficulty::Intermediate, Difficulty::Master}) {
            record.append(RecordField::string(scores.table(d)[row].name));
            record.append(RecordField::integer(scores.table(d)[row].score));
        }
        data += RecordFormat::formatLine(record);
    }
    return data;
}

QStringList Names(const TopTenTable &table)
{
    QStringList names;
    for (const TopTenRow &row : table)
        names.append(row.name);
    return names;
}

QList<int> Scores(const TopTenTable &table)
{
    QList<int> scores;
    for (const TopTenRow &row : table)
        scores.append(row.score);
    return scores;
}

} // namespace

class TestHighScores : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A stable sort would keep A above B; the exchange sort swaps C with A,
    // which puts A below B.
    void sortIsTheUnstableExchangeSort()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("HighScores.dat"),
                 BeginnerFile({{"A", 50},
                               {"B", 50},
                               {"C", 70},
                               {"D", 0},
                               {"E", 0},
                               {"F", 0},
                               {"G", 0},
                               {"H", 0},
                               {"I", 0},
                               {"J", 0}}));
        HighScores scores(dir.path());
        QVERIFY(scores.ReadHighScores().ok);
        scores.SortHighScores(Difficulty::Beginner);
        QCOMPARE(Names(scores.table(Difficulty::Beginner)),
                 QStringList({"C", "B", "A", "D", "E", "F", "G", "H", "I", "J"}));
    }

    // The new row must rank after equal scores, displace B below C, and drop the old row 10.
    void entryLandsAfterEqualScoresAndDropsRowTen()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("HighScores.dat"),
                 BeginnerFile({{"A", 500},
                               {"B", 300},
                               {"C", 300},
                               {"D", 100},
                               {"E", 0},
                               {"F", 0},
                               {"G", 0},
                               {"H", 0},
                               {"I", 0},
                               {"J", 0}}));
        HighScores scores(dir.path());
        scores.ReadHighScores();
        int asked = 0;
        const FileResult result = EnterScore(scores, Difficulty::Beginner, 400, [&] {
            ++asked;
            return QStringLiteral("New");
        });
        QVERIFY(result.ok);
        QCOMPARE(asked, 1);
        const TopTenTable &table = scores.table(Difficulty::Beginner);
        QCOMPARE(Names(table), QStringList({"A", "New", "C", "B", "D", "F", "G", "H", "I", "E"}));
        QCOMPARE(Scores(table), QList<int>({500, 400, 300, 300, 100, 0, 0, 0, 0, 0}));
        QCOMPARE(ReadAll(scores.filePath()), Render(scores));
    }

    // A score only enters when strictly above row 10; the file is rewritten either way.
    void entryNeedsAScoreAboveRowTen_data()
    {
        QTest::addColumn<int>("tenth");
        QTest::addColumn<int>("finalScore");
        QTest::addColumn<bool>("enters");
        QTest::newRow("equal to the tenth") << 12000 << 12000 << false;
        QTest::newRow("one above the tenth") << 12000 << 12001 << true;
        QTest::newRow("below the tenth") << 12000 << 11999 << false;
        QTest::newRow("after a reset") << 0 << 12000 << true;
    }
    void entryNeedsAScoreAboveRowTen()
    {
        QFETCH(int, tenth);
        QFETCH(int, finalScore);
        QFETCH(bool, enters);
        QTemporaryDir dir;
        QList<QPair<QString, int>> rows;
        for (int i = 1; i <= 10; ++i)
            rows.append({QStringLiteral("P%1").arg(i), i == 10 ? tenth : 21000 - i});
        WriteRaw(dir.filePath("HighScores.dat"), BeginnerFile(rows, "\n")); // LF, so a rewrite shows
        HighScores scores(dir.path());
        QVERIFY(scores.ReadHighScores().ok);

        int asked = 0;
        QVERIFY(EnterScore(scores, Difficulty::Beginner, static_cast<qint16>(finalScore), [&] {
                    ++asked;
                    return QStringLiteral("Winner");
                }).ok);
        QCOMPARE(asked, enters ? 1 : 0);
        QCOMPARE(Names(scores.table(Difficulty::Beginner)).contains("Winner"), enters);
        QCOMPARE(Names(scores.table(Difficulty::Beginner)).contains("P10"), !enters);
        QCOMPARE(ReadAll(scores.filePath()), Render(scores));
    }

    // Untrimmed, empty, overlong or quote-breaking names would show here, in memory or on reading back.
    // clang-format off
    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("spaces around, space inside") << "   Ann Lee  " << "Ann Lee";
        QTest::newRow("cancelled box") << "" << "Zuppix Player";
        QTest::newRow("only spaces") << "      " << "Zuppix Player";
        QTest::newRow("exactly 20") << "ABCDEFGHIJKLMNOPQRST" << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("25 keeps the first 20") << "ABCDEFGHIJKLMNOPQRSTUVWXY" << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("22 with a space at each end") << " ABCDEFGHIJKLMNOPQRST " << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("comma") << "Smith, Jo" << "Smith, Jo";
        QTest::newRow("double quote") << "Jo \"Ace\" Lee" << "Jo 'Ace' Lee";
        QTest::newRow("cut lands on a space") << "ABCDEFGHIJKLMNOPQRS TUV" << "ABCDEFGHIJKLMNOPQRS";
        QTest::newRow("other blanks are part of the name") << QStringLiteral(" \u00A0Ann\u3000 ") << QStringLiteral("\u00A0Ann\u3000");
    }
    // clang-format on
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QTemporaryDir dir;
        HighScores scores(dir.path());
        QVERIFY(scores.ReadHighScores().ok); // no file yet: the reset tables
        QVERIFY(EnterScore(scores, Difficulty::Master, 15000, typed).ok);
        QCOMPARE(scores.table(Difficulty::Master)[0], (TopTenRow {stored, 15000}));

        HighScores reread(dir.path());
        QVERIFY(reread.ReadHighScores().ok);
        QCOMPARE(reread.table(Difficulty::Master)[0], (TopTenRow {stored, 15000}));
    }

    // Each reset must touch only its tables, with the exact names, and rewrite all ten lines.
    void resetsByteForByte_data()
    {
        QTest::addColumn<int>("clearWhich");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("all tables") << 0 << ResetLine;
        QTest::newRow("Beginner") << 1 << QByteArray("\"Zuppix Beginner\",0,\"Ian\",16000,\"Max\",17000\r\n");
        QTest::newRow("Intermediate") << 2 << QByteArray("\"Bea\",15000,\"Zuppix Intermediate\",0,\"Max\",17000\r\n");
        QTest::newRow("Master") << 3 << QByteArray("\"Bea\",15000,\"Ian\",16000,\"Zuppix Master\",0\r\n");
    }
    void resetsByteForByte()
    {
        QFETCH(int, clearWhich);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        WriteRaw(dir.filePath("HighScores.dat"), Lines(GoodLine, 10));
        HighScores scores(dir.path());
        QVERIFY(scores.ReadHighScores().ok);
        QVERIFY(scores.ResetTables(static_cast<ResetScope>(clearWhich)).ok);
        QCOMPARE(ReadAll(scores.filePath()), Lines(line, 10));
    }

    // The installed file must be the reset of all tables, CR LF and all.
    void installedFileIsTheFullReset()
    {
        QCOMPARE(ReadAll(QStringLiteral(ZUPPIX_SOURCE_DIR "/assets/HighScores.dat")), Lines(ResetLine, 10));
    }

    // Damage must cost only the rows it touches, be reported, and never rewrite the file.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file"); // null: no file at all
        QTest::addColumn<QByteArray>("tables");
        QTest::addColumn<bool>("ok");
        QTest::newRow("missing") << QByteArray() << Lines(ResetLine, 10) << true;
        QTest::newRow("empty") << QByteArray("") << Lines(ResetLine, 10) << false;
        QTest::newRow("three lines") << Lines(GoodLine, 3) << Lines(GoodLine, 3) + Lines(ResetLine, 7) << false;
        QTest::newRow("unclosed quote on line 2")
            << GoodLine + "\"Bea,15000,\"Ian\",16000,\"Max\",17000\r\n" + Lines(GoodLine, 8)
            << GoodLine + ResetLine + Lines(GoodLine, 8) << false;
        QTest::newRow("score beyond 16 bits")
            << Lines("\"Bea\",15000,\"Ian\",40000,\"Max\",17000\r\n", 10)
            << Lines("\"Bea\",15000,\"Zuppix Intermediate\",0,\"Max\",17000\r\n", 10) << false;
        QTest::newRow("word for a score") << Lines(GoodLine, 9) + "\"Bea\",lots,\"Ian\",16000,\"Max\",17000\r\n"
                                          << Lines(GoodLine, 9) + ResetLine << false;
        QTest::newRow("quoted score") << Lines("\"Bea\",\"15000\",\"Ian\",16000,\"Max\",17000\r\n", 10)
                                      << Lines("\"Zuppix Beginner\",0,\"Ian\",16000,\"Max\",17000\r\n", 10) << false;
        QTest::newRow("five fields") << Lines("\"Bea\",15000,\"Ian\",16000,\"Max\"\r\n", 10)
                                     << Lines("\"Bea\",15000,\"Ian\",16000,\"Zuppix \",0\r\n", 10) << false;
        QTest::newRow("LF ends, last one missing")
            << Lines(GoodLine, 10).replace("\r\n", "\n").chopped(1) << Lines(GoodLine, 10) << true;
        QTest::newRow("blank lines after the tenth") << Lines(GoodLine, 10) + "\r\n \r\n"
                                                     << Lines(GoodLine, 10) << true;
        QTest::newRow("lines after the tenth")
            << Lines(GoodLine, 10) + "junk\r\n" + ResetLine << Lines(GoodLine, 10) << false;
        QTest::newRow("10,000 lines") << Lines(GoodLine, 10000) << Lines(GoodLine, 10) << false;
        // Whatever is not read counts: a row after the blank lines is damage,
        // and a file past the size limit is not read at all.
        QTest::newRow("a row after blank lines")
            << Lines(GoodLine, 10) + QByteArray("\r\n").repeated(250000) + ResetLine << Lines(GoodLine, 10) << false;
        QTest::newRow("a row after 1.1 MB of blank lines")
            << Lines(GoodLine, 10) + QByteArray("\r\n").repeated(550000) + ResetLine << Lines(ResetLine, 10) << false;

        const QByteArray beginnerReset = "\"Zuppix Beginner\",0,\"Ian\",16000,\"Max\",17000\r\n";
        QTest::newRow("negative score") << Lines("\"Bea\",-5,\"Ian\",16000,\"Max\",17000\r\n", 10)
                                        << Lines(beginnerReset, 10) << false;
        QTest::newRow("NUL in a name") << Lines(QByteArray("\"B\0a\",15000,\"Ian\",16000,\"Max\",17000\r\n", 37), 10)
                                       << Lines(beginnerReset, 10) << false;
        QTest::newRow("a name not in UTF-8")
            << Lines("\"Zo\xEB\",15000,\"Ian\",16000,\"Max\",17000\r\n", 10) << Lines(beginnerReset, 10) << false;
        QTest::newRow("a name with U+FFFD itself")
            << Lines("\"B\xEF\xBF\xBD\",15000,\"Ian\",16000,\"Max\",17000\r\n", 10)
            << Lines("\"B\xEF\xBF\xBD\",15000,\"Ian\",16000,\"Max\",17000\r\n", 10) << true;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, tables);
        QFETCH(bool, ok);
        QTemporaryDir dir;
        HighScores scores(dir.path());
        if (!file.isNull())
            WriteRaw(scores.filePath(), file);
        const FileResult result = scores.ReadHighScores();
        QCOMPARE(result.ok, ok);
        if (!ok)
            QCOMPARE(result.path, scores.filePath());
        QCOMPARE(Render(scores), tables);
        QCOMPARE(QFile::exists(scores.filePath()), !file.isNull());
        QCOMPARE(ReadAll(scores.filePath()), file.isNull() ? QByteArray() : file);
    }

    // A reread replaces everything, so rows mended earlier do not linger.
    void rereadReplacesTheTables()
    {
        QTemporaryDir dir;
        HighScores scores(dir.path());
        WriteRaw(scores.filePath(), Lines(GoodLine, 10));
        scores.ReadHighScores();
        QFile::remove(scores.filePath());
        QVERIFY(scores.ReadHighScores().ok);
        QCOMPARE(Render(scores), Lines(ResetLine, 10));
    }

    // Two copies of the game: each entry and reset goes into the file as it
    // stands, so neither copy's entries are lost, and the other copy can
    // write while this one's name box is open.
    void twoCopiesKeepEachOthersEntries()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("HighScores.dat"), Lines(GoodLine, 10));
        HighScores first(dir.path());
        HighScores second(dir.path());
        QVERIFY(first.ReadHighScores().ok);
        QVERIFY(second.ReadHighScores().ok);

        // The other copy enters its score while this one's name box is open.
        QVERIFY(first.AddHighScore(Difficulty::Master, 21000).nameWanted);
        QVERIFY(EnterScore(second, Difficulty::Master, 20000, QStringLiteral("Second")).ok);
        const ScoreEntry entered = first.AddHighScore(Difficulty::Master, 21000, QStringLiteral("First"));
        QVERIFY(!entered.nameWanted);
        QVERIFY(entered.result.ok);
        QVERIFY(second.ResetTables(ResetScope::Beginner).ok);

        HighScores reread(dir.path());
        QVERIFY(reread.ReadHighScores().ok);
        const TopTenTable &master = reread.table(Difficulty::Master);
        QCOMPARE(master[0], (TopTenRow {"First", 21000}));
        QCOMPARE(master[1], (TopTenRow {"Second", 20000}));
        QCOMPARE(reread.table(Difficulty::Beginner)[0], (TopTenRow {"Zuppix Beginner", 0}));
        // Each copy shows the merged tables.
        QCOMPARE(first.table(Difficulty::Master)[1].name, QStringLiteral("Second"));
        QCOMPARE(second.table(Difficulty::Master)[0].name, QStringLiteral("First"));
    }

    // The table is read again when the name comes: a score that ten entries
    // of another copy pushed out meanwhile enters nothing, and costs no row.
    void nameComesTooLate()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("HighScores.dat"), Lines(GoodLine, 10));
        HighScores first(dir.path());
        HighScores second(dir.path());
        QVERIFY(first.AddHighScore(Difficulty::Beginner, 16000).nameWanted);
        for (int i = 0; i < 10; ++i)
            QVERIFY(EnterScore(second, Difficulty::Beginner, qint16(20000 + i), QStringLiteral("Other")).ok);
        const ScoreEntry late = first.AddHighScore(Difficulty::Beginner, 16000, QStringLiteral("Late"));
        QVERIFY(!late.nameWanted);
        QVERIFY(late.result.ok);
        QVERIFY(!Names(first.table(Difficulty::Beginner)).contains("Late"));
        QCOMPARE(first.table(Difficulty::Beginner)[9], (TopTenRow {"Other", 20000}));
    }

    // A file that could not all be read is kept aside before the next write
    // replaces it, never simply overwritten; an empty one is not worth keeping.
    void damagedFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("kept");
        QTest::newRow("three lines") << Lines(GoodLine, 3) << true;
        QTest::newRow("UTF-16 without its mark") << QByteArray("\"\0B\0\"\0,\0") << true;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("a junk tail") << Lines(GoodLine, 10) + QByteArray(5000, 'x') << true;
        QTest::newRow("a row after 1.1 MB of blank lines")
            << Lines(GoodLine, 10) + QByteArray("\r\n").repeated(550000) + GoodLine << true;
    }
    void damagedFileIsKeptAside()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        HighScores scores(dir.path());
        WriteRaw(scores.filePath(), file);
        const FileResult read = scores.ReadHighScores();
        QVERIFY(!read.ok);
        // The result names where the file will be kept.
        QCOMPARE((read.keptAs + read.detail).contains(scores.filePath() + ".damaged"), kept);

        QVERIFY(EnterScore(scores, Difficulty::Beginner, 21000, QStringLiteral("Ann")).ok);
        QCOMPARE(QFile::exists(scores.filePath() + ".damaged"), kept);
        QCOMPARE(ReadAll(scores.filePath() + ".damaged"), kept ? file : QByteArray());
        QCOMPARE(scores.table(Difficulty::Beginner)[0], (TopTenRow {"Ann", 21000}));
        // The file is sound now: the next write keeps nothing more aside.
        QVERIFY(scores.ReadHighScores().ok);
        QVERIFY(scores.WriteHighScores().ok);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), kept ? 2 : 1);
    }

    // A write that cannot happen must be reported with the file's path, not passed off as done.
    void failedWriteIsReported()
    {
        QTemporaryDir dir;
        WriteRaw(dir.filePath("plain"), "x");
        HighScores scores(dir.filePath("plain/sub"));
        QVERIFY(scores.ReadHighScores().ok);
        const FileResult result = EnterScore(scores, Difficulty::Beginner, 13000, QStringLiteral("Ann"));
        QVERIFY(!result.ok);
        QVERIFY(result.problem != FileProblem::None);
        QCOMPARE(result.path, scores.filePath());
        QVERIFY(!scores.ResetTables(ResetScope::AllTables).ok);
        // A reset that never reached the file leaves the tables as they were.
        QCOMPARE(scores.table(Difficulty::Beginner)[0].name, QStringLiteral("Ann"));
    }
};

QTEST_GUILESS_MAIN(TestHighScores)
#include "test_highscores.moc"
