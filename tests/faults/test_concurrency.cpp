// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/FolderLock.h"
#include "storage/HighScores.h"
#include "storage/OwnFiles.h"
#include "storage/ProgramFolders.h"
#include "storage/ReactionHistory.h"
#include "storage/SavedGames.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "FileFaults.h"
#include "ManualLockWait.h"
#include "TestFiles.h"
#include "Why.h"

using namespace zuppix;

namespace {

const QString Driver = QStringLiteral(ZUPPIX_STORAGE_DRIVER);

// Waits until the process has printed a line holding `text` (or `count` such
// lines), collecting all it prints in `output`.
bool WaitForOutput(QProcess &process, QByteArray &output, const QByteArray &text, int count, QDeadlineTimer deadline)
{
    while (output.count(text) < count) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        output += process.readAllStandardOutput();
    }
    return true;
}

std::unique_ptr<QProcess> StartDriver(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(Driver, arguments);
    return process;
}

QStringList Listed(const QString &folder)
{
    SavedGames games(folder);
    games.ReadTable();
    return games.fileNames();
}

} // namespace

class TestConcurrency : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two copies of the game at once, each winning, saving and deleting:
    // neither loses what the other wrote, however their changes interleave.
    void twoCopiesKeepEachOthersWork()
    {
        QTemporaryDir folder;
        constexpr int Rounds = 30;
        std::unique_ptr<QProcess> copies[] = {
            StartDriver({QStringLiteral("copy"), folder.path(), QStringLiteral("A"), QString::number(Rounds)}),
            StartDriver({QStringLiteral("copy"), folder.path(), QStringLiteral("B"), QString::number(Rounds)}),
        };
        QByteArray output[2];
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        for (int i = 0; i < 2; ++i)
            QVERIFY2(WaitForOutput(*copies[i], output[i], "ready", 1, deadline), output[i].constData());
        // Both start their changes together, so that they overlap.
        for (auto &copy : copies)
            copy->write("go\n");
        for (int i = 0; i < 2; ++i) {
            QVERIFY(copies[i]->waitForFinished(int(deadline.remainingTime())));
            output[i] += copies[i]->readAllStandardOutput();
            QVERIFY2(copies[i]->exitCode() == 0, output[i].constData());
        }

        SavedGames games(folder.path());
        QVERIFY(games.ReadTable().ok);
        QSet<QString> expected;
        for (const char *id : {"A", "B"}) {
            QStringList own;
            for (int i = 1; i <= Rounds; ++i) {
                const bool deleted = (i + 1) % 3 == 0 && i + 1 <= Rounds;
                const QString name = QStringLiteral("%1-%2").arg(id).arg(i);
                QCOMPARE(QFile::exists(games.gamePath(name)), !deleted);
                if (!deleted)
                    own.append(name);
            }
            // Each copy's names stand in the order it saved them.
            QStringList listedOwn;
            for (const QString &name : games.fileNames())
                if (name.startsWith(QLatin1String(id)))
                    listedOwn.append(name);
            QCOMPARE(listedOwn, own);
            expected.unite(QSet<QString>(own.begin(), own.end()));
        }
        QCOMPARE(games.fileNames().size(), expected.size());
        for (const QString &name : games.fileNames())
            QVERIFY2(games.LoadGame(name).game, qPrintable(name));

        // Eight entries in each table, four from each copy: all of them are there.
        HighScores scores(folder.path());
        QVERIFY(scores.ReadHighScores().ok);
        for (const char *id : {"A", "B"}) {
            const int base = QLatin1String(id) == QLatin1String("A") ? 12000 : 13000;
            for (int i = 1; i <= 12; ++i) {
                const TopTenTable &table = scores.table(static_cast<Difficulty>(1 + i % 3));
                const TopTenRow entry {QStringLiteral("%1-%2").arg(id).arg(i), static_cast<qint16>(base + i)};
                QVERIFY2(std::find(table.begin(), table.end(), entry) != table.end(), qPrintable(entry.name));
            }
        }
        // Every line of the history whole, each copy's targets in the order it played them.
        const HistoryContents history = ReactionHistory(folder.path()).Read();
        QCOMPARE(history.damaged, 0);
        QVERIFY(!history.partialTail);
        QCOMPARE(history.records.size(), 2 * Rounds * 5);
        for (const quint32 game : {0xAu, 0xBu}) {
            QList<int> tries;
            for (const ReactionRecord &r : history.records)
                if (r.game == game)
                    tries.append(r.tryNumber);
            QCOMPARE(tries.size(), Rounds * 5);
            for (int i = 0; i < tries.size(); ++i)
                QCOMPARE(tries[i], 1 + i / 5);
        }
        QVERIFY(!QFile::exists(folder.filePath(QString::fromLatin1(DataFiles::LockFileName))));
    }

    // A writer killed at random moments while it saves, deletes, enters
    // scores, appends to the history and tries to save under the names of
    // the game's own files never leaves a file that does not read, never loses a listed game it was not deleting nor a reaction it
    // had appended, leaves at most its last history line cut short, and its
    // temporary files and lock go at the next start, at once. On a nearly
    // full disk the start recovers without waiting for room, and a game is
    // saved again before any is made.
    void killedWriterLosesNothing_data()
    {
        QTest::addColumn<int>("fileSizeLimit"); // 0: room enough
        QTest::addColumn<int>("kills");
        QTest::newRow("room enough") << 0 << 30;
        QTest::newRow("nearly full disk") << 64 << 20;
    }
    void killedWriterLosesNothing()
    {
        QFETCH(int, fileSizeLimit);
        QFETCH(int, kills);
        QTemporaryDir folder;
        QStringList keepers;
        QByteArray table = "5\r\n";
        for (int i = 0; i < 5; ++i) {
            keepers.append(QStringLiteral("Keeper %1").arg(i));
            table += "\"Keeper " + QByteArray::number(i) + "\"\r\n";
            WriteRaw(folder.filePath(keepers.last() + ".dat"), "2,1\r\n1,175\r\n");
        }
        WriteRaw(folder.filePath("filetable.dat"), table);

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        int leftovers = 0;
        int refusals = 0;
        QStringList listed = Listed(folder.path());
        QStringList churn = {QStringLiteral("churn"), folder.path(), QString()};
        if (fileSizeLimit > 0)
            churn.append(QString::number(fileSizeLimit));
        for (int kill = 0; kill < kills; ++kill) {
            churn[2] = QString::number(seed + quint32(kill));
            std::unique_ptr<QProcess> writer = StartDriver(churn);
            QByteArray output;
            const QDeadlineTimer deadline(std::chrono::seconds(60));
            QVERIFY2(WaitForOutput(*writer, output, "ready", 1, deadline), output.constData());
            // The kill comes a random while into the writer's changes.
            QVERIFY2(WaitForOutput(*writer, output, "op ", 1 + random.bounded(4), deadline), output.constData());
            std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(3000)));
            writer->kill();
            QVERIFY(writer->waitForFinished(int(deadline.remainingTime())));
            output += writer->readAllStandardOutput();

            for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
                leftovers += OwnFiles::IsTemporaryName(name) ? 1 : 0;
            // The next start, on a disk as full as the writer's.
            {
                std::optional<faults::FullDisk> full;
                if (fileSizeLimit > 0)
                    full.emplace(rlim_t(fileSizeLimit));
                ManualLockWait wait;
                const ManualLockWaitScope waits(wait);
                const FileResult ready = PrepareDataFolder({folder.path(), folder.path()});
                QVERIFY2(ready.ok, qPrintable(Why(ready)));
                QVERIFY2(wait.sleeps == 0, "the start waited for the lock of a copy that was killed");
                if (fileSizeLimit > 0) {
                    GameState small;
                    small.level = 2;
                    small.tries[1] = 1;
                    small.levelScore[1] = 175;
                    const FileResult saved = SavedGames(folder.path())
                                                 .SaveGame(keepers[0], Difficulty::Beginner, small);
                    QVERIFY2(saved.ok, qPrintable(Why(saved)));
                }
            }

            const QStringList names = QDir(folder.path())
                                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &name : names)
                QVERIFY2(name.endsWith(QStringLiteral(".dat")) || name == ReactionHistory::FileName, qPrintable(name));
            QVERIFY2(HighScores(folder.path()).ReadHighScores().ok, "HighScores.dat does not read");
            SavedGames games(folder.path());
            QVERIFY2(games.ReadTable().ok, "filetable.dat does not read");
            for (const QString &name : std::as_const(listed)) {
                if (!output.contains("delete " + name.toUtf8() + '\n'))
                    QVERIFY2(games.fileNames().contains(name), qPrintable(name + " was lost"));
            }
            for (const QString &name : games.fileNames())
                QVERIFY2(games.LoadGame(name).game, qPrintable(name + " does not load"));
            for (const QString &name : games.fileNames())
                QVERIFY2(!OwnFiles::IsOwnName(name + ".dat"), qPrintable(name + " was saved"));
            refusals += output.count("refused ");
            for (const QString &keeper : std::as_const(keepers))
                QVERIFY(games.fileNames().contains(keeper));
            listed = games.fileNames();

            const HistoryContents history = ReactionHistory(folder.path()).Read();
            QVERIFY(history.result.ok);
            QVERIFY2(history.damaged <= kill + 1, "more damaged history lines than kills");
            const quint32 driverSeed = seed + quint32(kill);
            for (qsizetype at = output.indexOf("appended "); at >= 0; at = output.indexOf("appended ", at + 1)) {
                const int n = output.mid(at + 9, output.indexOf('\n', at) - at - 9).toInt();
                const bool kept = std::any_of(
                    history.records.begin(), history.records.end(),
                    [&](const ReactionRecord &r) { return r.game == driverSeed && r.tryNumber == qint16(n); });
                QVERIFY2(kept, qPrintable(QStringLiteral("appended target %1 was lost").arg(n)));
            }
            // A kill between making the file and writing its first line leaves it empty, holding nothing.
            if (QFileInfo(ReactionHistory(folder.path()).path()).size() > 0)
                QCOMPARE(history.version, ReactionHistory::Version);
        }
        qInfo("%d kills; %d temporary files were left by a kill and removed at the next start; %d saves "
              "under own files' names refused",
              kills, leftovers, refusals);
    }

    // An export killed at random moments leaves its target either as it was
    // or whole and new, and the history it reads exactly as it was.
    void killedExportLeavesTargetOldOrWhole()
    {
        QTemporaryDir folder;
        const ReactionHistory history(folder.path());
        // Large enough that a kill lands in the middle of writing it.
        QByteArray lines = ReactionHistory::HeaderLine();
        ReactionRecord record;
        record.difficulty = Difficulty::Intermediate;
        for (int i = 0; i < 200000; ++i) {
            record.utcSeconds = 1797186935 + i;
            record.cell = qint8(1 + i % 25);
            record.reactionMs = 150 + i % 400;
            record.game = quint32(1 + i / 300);
            lines += ReactionHistory::Line(record);
        }
        WriteRaw(history.path(), lines);
        const QByteArray whole = ReactionHistory::CsvHeader() + lines.mid(ReactionHistory::HeaderLine().size());
        const QString target = folder.filePath(QStringLiteral("exports/reactions.csv"));
        const QByteArray old = "an export from last year\r\n";
        WriteRaw(target, old);

        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        int oldSeen = 0, newSeen = 0;
        for (int kill = 0; kill < 10; ++kill) {
            std::unique_ptr<QProcess> exporter = StartDriver({QStringLiteral("export"), folder.path(), target});
            QByteArray output;
            const QDeadlineTimer deadline(std::chrono::seconds(60));
            QVERIFY2(WaitForOutput(*exporter, output, "ready", 1, deadline), output.constData());
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(900)));
            exporter->kill();
            QVERIFY(exporter->waitForFinished(int(deadline.remainingTime())));
            output += exporter->readAllStandardOutput();
            QVERIFY2(!output.contains("fail"), output.constData());

            const QByteArray now = ReadAll(target);
            QVERIFY2(now == old || now == whole,
                     qPrintable(QStringLiteral("the target holds %1 bytes").arg(now.size())));
            (now == old ? oldSeen : newSeen) += 1;
            QCOMPARE(ReadAll(history.path()), lines);
            if (now == whole)
                WriteRaw(target, old);
        }
        qInfo("the target was found as it was %d times, whole and new %d times", oldSeen, newSeen);
    }
};

QTEST_GUILESS_MAIN(TestConcurrency)
#include "test_concurrency.moc"
