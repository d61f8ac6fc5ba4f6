// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionHistory.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

using namespace zuppix;

namespace {

const QByteArray History = ReactionHistory::HeaderLine()
    + "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,deadbeef\r\n"
    + "not a line of the history\r\n"
    + "2026-12-13T18:35:36Z,3,1,2,1,25,,1,deadbeef\r\n";
const QByteArray Csv = "utc_time,difficulty,level,target,blocks,cell,reaction_ms,try,game\r\n"
                       "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,deadbeef\r\n"
                       "2026-12-13T18:35:36Z,3,1,2,1,25,,1,deadbeef\r\n";

// The program copied into a folder of its own, which it keeps its data beside.
struct Program {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("zuppix"));
    Program() { QFile::copy(QStringLiteral(ZUPPIX_PROGRAM), path); }

    // Runs it with no display of any kind to be found, or with Qt's
    // offscreen one, where it could open its window.
    QProcess *Run(const QStringList &arguments, bool offscreen = false)
    {
        auto *process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        if (offscreen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(folder.path());
        process->start(path, arguments);
        process->waitForFinished(60000);
        return process;
    }
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(QFile::exists(QStringLiteral(ZUPPIX_PROGRAM))); }

    // Catches a path that still builds a QApplication (it aborts without a display).
    void helpAndVersionNeedNoDisplay()
    {
        Program program;
        std::unique_ptr<QProcess> version(program.Run({QStringLiteral("--version")}));
        QCOMPARE(version->exitCode(), 0);
        QVERIFY(version->readAllStandardOutput().startsWith("Zuppix "));
        std::unique_ptr<QProcess> help(program.Run({QStringLiteral("--help")}));
        QCOMPARE(help->exitCode(), 0);
        QVERIFY(help->readAllStandardOutput().contains("--export-history <file>"));
    }

    // An unknown option and a bad value end alike, with status 2 and a
    // message of bounded length, before any window or file is made.
    void badCommandLinesEndWithStatus2_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QStringList many;
        for (int i = 0; i < 10000; ++i)
            many.append(QStringLiteral("--unknown-%1").arg(i));
        QTest::newRow("unknown option") << QStringList {"--bogus"} << QByteArray("bogus");
        QTest::newRow("10,000 unknown options") << many << QByteArray("unknown-0");
        QTest::newRow("unknown option beside --help") << QStringList {"--help", "--bogus"} << QByteArray("bogus");
        QTest::newRow("zoom without a value") << QStringList {"--zoom"} << QByteArray("zoom");
        QTest::newRow("bad zoom") << QStringList {"--zoom=9"} << QByteArray("--zoom");
        QTest::newRow("huge bad zoom") << QStringList {"--zoom=" + QString(100000, u'9')} << QByteArray("--zoom");
    }
    void badCommandLinesEndWithStatus2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        Program program;
        const auto before = FolderSnapshot(program.folder.path());
        std::unique_ptr<QProcess> run(program.Run(arguments, true));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 2);
        const QByteArray error = run->readAllStandardError();
        QVERIFY2(error.contains(said), error.left(300).constData());
        QVERIFY2(error.size() < 600, error.left(300).constData());
        QCOMPARE(FolderSnapshot(program.folder.path()), before);
    }

    // The export is the readable records as CSV, to standard output or a
    // file, with no display; a damaged line is skipped and said on stderr.
    void historyIsExportedWithoutDisplay()
    {
        Program program;
        WriteRaw(program.folder.filePath(ReactionHistory::FileName), History);
        std::unique_ptr<QProcess> toStdout(program.Run({QStringLiteral("--export-history"), QStringLiteral("-")}));
        QCOMPARE(toStdout->exitStatus(), QProcess::NormalExit);
        QCOMPARE(toStdout->exitCode(), 0);
        QCOMPARE(toStdout->readAllStandardOutput(), Csv);
        QVERIFY(toStdout->readAllStandardError().contains("1 damaged line"));

        const QString file = program.folder.filePath(QStringLiteral("out.csv"));
        std::unique_ptr<QProcess> toFile(program.Run({QStringLiteral("--export-history=") + file}));
        QCOMPARE(toFile->exitCode(), 0);
        QCOMPARE(ReadAll(file), Csv);

        // A folder that cannot be written to: an error, not a half-written file.
        std::unique_ptr<QProcess> refused(program.Run(
            {QStringLiteral("--export-history"), program.folder.filePath(QStringLiteral("missing/out.csv"))}));
        QCOMPARE(refused->exitCode(), 1);
        QVERIFY(refused->readAllStandardError().contains("Cannot write file"));
    }

    // With no history yet the export is the header alone.
    void emptyHistoryExportsTheHeader()
    {
        Program program;
        std::unique_ptr<QProcess> run(program.Run({QStringLiteral("--export-history"), QStringLiteral("-")}));
        QCOMPARE(run->exitCode(), 0);
        QCOMPARE(run->readAllStandardOutput(), ReactionHistory::CsvHeader());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
