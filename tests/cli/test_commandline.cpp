// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ReactionHistory.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "SkipAsked.h"
#include "TestFiles.h"

using namespace zuppix;

namespace {

// A history an older version wrote: its records export as shown on an
// unknown display, timed from the paint.
const QByteArray History = ReactionHistory::HeaderLine(1) + "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,deadbeef\r\n"
    + "not a line of the history\r\n" + "2026-12-13T18:35:36Z,3,1,2,1,25,,1,deadbeef\r\n";
const QByteArray Csv = "utc_time,difficulty,level,target,blocks,cell,reaction_ms,try,game,refresh_hz,presented\r\n"
                       "2026-12-13T18:35:35Z,3,1,1,1,7,312,1,deadbeef,0,0\r\n"
                       "2026-12-13T18:35:36Z,3,1,2,1,25,,1,deadbeef,0,0\r\n";

// How a run ended: its exit status, or why it has none.
QString Outcome(const QProcess &process)
{
    if (process.error() == QProcess::FailedToStart)
        return QStringLiteral("did not start: ") + process.errorString();
    if (process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("crashed: ") + process.errorString();
    return QString::number(process.exitCode());
}

// The program copied into a folder of its own, which it keeps its data beside;
// or installed as a game (games/zuppix, its files in share/games/zuppix),
// keeping its data in the user's own data folder.
struct Program {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("zuppix"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingFolder = folder.path();
    explicit Program(bool installed = false)
    {
        if (installed) {
            QDir(folder.path()).mkpath(QStringLiteral("games"));
            QDir(folder.path()).mkpath(QStringLiteral("share/games/zuppix"));
            path = folder.filePath(QStringLiteral("games/zuppix"));
        }
        QFile::copy(QStringLiteral(ZUPPIX_PROGRAM), path);
        // No display of any kind to be found.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));
        // The English texts the checks read, whatever this machine's language.
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    QString File(const QString &name) const { return folder.filePath(name); }
    // A sound server that never answers, and settings of its own.
    void WithoutSoundServer()
    {
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + File(QStringLiteral("no-pulse")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), File(QStringLiteral("config")));
    }

    // Starts it with no display, or with Qt's offscreen one, where it could
    // open its window.
    std::unique_ptr<QProcess> Start(const QStringList &arguments, bool offscreen = false)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = environment;
        if (offscreen)
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(workingFolder);
        process->start(path, arguments);
        return process;
    }
    QProcess *Run(const QStringList &arguments, bool offscreen = false)
    {
        std::unique_ptr<QProcess> process = Start(arguments, offscreen);
        process->waitForFinished(60000);
        return process.release();
    }
};

// What stands at an export's target before the export.
enum class Before {
    Nothing,      // no file of that name
    PlainFile,    // someone's file, with text of their own
    LinkToFile,   // a link to a file outside the data folder
    DanglingLink, // a link to a file not made yet
    Pipe,         // a named pipe that a reader waits on
    NullDevice,   // a device node like /dev/null
    FullDevice,   // a device node like /dev/full: every write finds no room
    Folder,
};

} // namespace

Q_DECLARE_METATYPE(Before)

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
        QCOMPARE(Outcome(*version), QStringLiteral("0"));
        QVERIFY(version->readAllStandardOutput().startsWith("Zuppix "));
        std::unique_ptr<QProcess> help(program.Run({QStringLiteral("--help")}));
        QCOMPARE(Outcome(*help), QStringLiteral("0"));
        const QByteArray helpText = help->readAllStandardOutput();
        QVERIFY(helpText.contains("--export-history <file>"));
        QVERIFY(helpText.contains("--no-sound"));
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
        QTest::newRow("export to an empty name") << QStringList {"--export-history="} << QByteArray("--export-history");
        QTest::newRow("no-sound with a value") << QStringList {"--no-sound=1"} << QByteArray("no-sound");
        QTest::newRow("export without a value") << QStringList {"--export-history"} << QByteArray("export-history");
    }
    void badCommandLinesEndWithStatus2()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        Program program;
        const auto before = FolderSnapshot(program.folder.path());
        // With a display and without one: the options are checked before one is asked for.
        for (const bool offscreen : {true, false}) {
            std::unique_ptr<QProcess> run(program.Run(arguments, offscreen));
            QCOMPARE(Outcome(*run), QStringLiteral("2"));
            const QByteArray error = run->readAllStandardError();
            QVERIFY2(error.contains(said), error.left(300).constData());
            QVERIFY2(error.size() < 600, error.left(300).constData());
            QCOMPARE(FolderSnapshot(program.folder.path()), before);
        }
    }

    // Qt's own options are Qt's: the parse before a display passes over them
    // rather than reading "-platform" as eight unknown one-letter options.
    void qtsOwnOptionsAreLeftToQt_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("-platform before --version") << QStringList {"-platform", "offscreen", "--version"}
                                                    << QByteArray("Zuppix ");
        QTest::newRow("--style= before --help") << QStringList {"--style=fusion", "--help"} << QByteArray("--zoom");
        QTest::newRow("-reverse after -v") << QStringList {"-v", "-reverse"} << QByteArray("Zuppix ");
    }
    void qtsOwnOptionsAreLeftToQt()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, said);
        Program program;
        std::unique_ptr<QProcess> run(program.Run(arguments));
        QCOMPARE(Outcome(*run), QStringLiteral("0"));
        QVERIFY(run->readAllStandardOutput().contains(said));
    }

    // Given only Qt's options, the game opens its window on the platform they name.
    void gameStartsWithQtsOptions()
    {
        Program program;
        program.WithoutSoundServer();
        std::unique_ptr<QProcess> run = program.Start({QStringLiteral("-platform"), QStringLiteral("offscreen")});
        // Said once the window is up.
        QByteArray error;
        QTRY_VERIFY_WITH_TIMEOUT((error += run->readAllStandardError()).contains("no sound server answered"), 20000);
        QCOMPARE(run->state(), QProcess::Running);
        run->kill();
        run->waitForFinished();
    }

    // With no sound server to answer, the game plays on and says so once,
    // in its own words.
    void soundlessMachineSaysSoOnce()
    {
        Program program;
        program.WithoutSoundServer();
        std::unique_ptr<QProcess> run = program.Start({}, true);
        const QByteArray said = "zuppix: no sound server answered; the game plays without sound\n";
        QByteArray error;
        QTRY_VERIFY_WITH_TIMEOUT((error += run->readAllStandardError()).contains(said), 20000);
        QCOMPARE(run->state(), QProcess::Running);
        QCOMPARE(error.count(said), 1);
        run->kill();
        run->waitForFinished();
    }

    // The export is the readable records as CSV, to standard output or a
    // file, with no display; a damaged line is skipped and said on stderr.
    void historyIsExportedWithoutDisplay()
    {
        Program program;
        WriteRaw(program.folder.filePath(ReactionHistory::OldFileName), History);
        std::unique_ptr<QProcess> toStdout(program.Run({QStringLiteral("--export-history"), QStringLiteral("-")}));
        QCOMPARE(Outcome(*toStdout), QStringLiteral("0"));
        QCOMPARE(toStdout->readAllStandardOutput(), Csv);
        // The damage is named where it is: in the older version's file.
        const QByteArray skipped = "zuppix: 1 damaged line of "
            + QDir::toNativeSeparators(program.File(ReactionHistory::OldFileName)).toLocal8Bit() + " skipped";
        const QByteArray said = toStdout->readAllStandardError();
        QVERIFY2(said.contains(skipped), said.constData());
        QVERIFY2(!said.contains(ReactionHistory::FileName.toLocal8Bit()), said.constData());

        const QString file = program.File(QStringLiteral("out.csv"));
        std::unique_ptr<QProcess> toFile(program.Run({QStringLiteral("--export-history=") + file}));
        QCOMPARE(Outcome(*toFile), QStringLiteral("0"));
        QCOMPARE(ReadAll(file), Csv);

        // A folder that cannot be written to: an error, not a half-written file.
        std::unique_ptr<QProcess> refused(program.Run(
            {QStringLiteral("--export-history"), program.folder.filePath(QStringLiteral("missing/out.csv"))}));
        QCOMPARE(Outcome(*refused), QStringLiteral("1"));
        QVERIFY(refused->readAllStandardError().contains("Cannot write file"));
    }

    // With no history yet in a data folder that can be used, the export is
    // the header alone; with no data folder at all, it says so and fails.
    void exportNeedsADataFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME under the program's folder; "-": HOME unset too
        QTest::addColumn<int>("status");
        QTest::newRow("beside the program") << false << QString() << 0;
        QTest::newRow("data folder not made yet") << true << QStringLiteral("data") << 0;
        QTest::newRow("XDG_DATA_HOME names a file") << true << QStringLiteral("a file") << 1;
        QTest::newRow("no home folder") << true << QStringLiteral("-") << 1;
    }
    void exportNeedsADataFolder()
    {
        QFETCH(bool, installed);
        QFETCH(QString, dataHome);
        QFETCH(int, status);
        Program program(installed);
        if (dataHome == QStringLiteral("-")) {
            program.environment.remove(QStringLiteral("HOME"));
            program.environment.remove(QStringLiteral("XDG_DATA_HOME"));
        } else if (!dataHome.isEmpty()) {
            if (dataHome == QStringLiteral("a file"))
                WriteRaw(program.File(dataHome), "not a folder");
            else
                QDir(program.folder.path()).mkdir(dataHome);
            program.environment.insert(QStringLiteral("XDG_DATA_HOME"), program.File(dataHome));
        }
        std::unique_ptr<QProcess> run(program.Run({QStringLiteral("--export-history"), QStringLiteral("-")}));
        QCOMPARE(Outcome(*run), QString::number(status));
        const QByteArray error = run->readAllStandardError();
        if (status == 0) {
            QCOMPARE(run->readAllStandardOutput(), ReactionHistory::CsvHeader());
        } else {
            QVERIFY2(error.contains("no data folder to read the reaction history from"), error.constData());
            QCOMPARE(run->readAllStandardOutput(), QByteArray());
        }
    }

    // The export writes where it is told as command-line programs do: a
    // plain file is replaced whole, a link followed, a device or a pipe
    // written into and never replaced.
    void exportWritesIntoWhatItNames_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("a new file") << Before::Nothing << 0 << QByteArray();
        QTest::newRow("a plain file") << Before::PlainFile << 0 << QByteArray();
        QTest::newRow("a link to a plain file") << Before::LinkToFile << 0 << QByteArray();
        QTest::newRow("a link to a file not made yet") << Before::DanglingLink << 0 << QByteArray();
        QTest::newRow("a named pipe") << Before::Pipe << 0 << QByteArray();
        QTest::newRow("a device that takes anything") << Before::NullDevice << 0 << QByteArray();
        QTest::newRow("a device with no room") << Before::FullDevice << 1 << QByteArray("No space left on device");
        QTest::newRow("a folder") << Before::Folder << 1 << QByteArray("it is a folder");
    }
    void exportWritesIntoWhatItNames()
    {
        QFETCH(Before, before);
        QFETCH(int, status);
        QFETCH(QByteArray, said);
        Program program;
        WriteRaw(program.File(ReactionHistory::OldFileName), History);
        QVERIFY(QDir(program.folder.path()).mkdir(QStringLiteral("elsewhere")));
        const QString target = program.File(QStringLiteral("out.csv"));
        const QString named = program.File(QStringLiteral("elsewhere/named.csv"));
        const QByteArray theirs = "my own notes\n";
        switch (before) {
        case Before::Nothing:
            break;
        case Before::PlainFile:
            WriteRaw(target, theirs);
            break;
        case Before::LinkToFile:
            WriteRaw(named, theirs);
            QVERIFY(QFile::link(named, target));
            break;
        case Before::DanglingLink:
            QVERIFY(QFile::link(named, target));
            break;
        case Before::Pipe:
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
            break;
        case Before::NullDevice:
        case Before::FullDevice:
            if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666,
                        makedev(1, before == Before::NullDevice ? 3 : 7))
                != 0)
                SKIP_IF_ASKED("This user cannot make a device node here");
            break;
        case Before::Folder:
            QVERIFY(QDir().mkdir(target));
            break;
        }

        // The reader of the pipe, there before the export: it waits for one, as a shell's > does.
        const int pipe = before == Before::Pipe ? ::open(QFile::encodeName(target).constData(), O_RDONLY | O_NONBLOCK)
                                                : -1;
        std::unique_ptr<QProcess> run = program.Start({QStringLiteral("--export-history"), target});
        QByteArray piped;
        if (pipe >= 0) {
            const QDeadlineTimer deadline(std::chrono::seconds(60));
            for (bool ended = false; !deadline.hasExpired();) {
                char buffer[4096];
                const auto got = ::read(pipe, buffer, sizeof buffer);
                if (got > 0)
                    piped.append(buffer, got);
                else if (ended)
                    break;
                else
                    ended = run->waitForFinished(10);
            }
            ::close(pipe);
        }
        QVERIFY(run->state() == QProcess::NotRunning || run->waitForFinished(60000));
        const QByteArray error = run->readAllStandardError();
        QVERIFY2(Outcome(*run) == QString::number(status), error.constData());
        QVERIFY2(error.contains(said), error.constData());
        QVERIFY2(!error.contains("Unknown error"), error.constData());

        const QFileInfo info(target);
        switch (before) {
        case Before::Nothing:
        case Before::PlainFile:
            QCOMPARE(ReadAll(target), Csv);
            break;
        case Before::LinkToFile:
        case Before::DanglingLink:
            // The link stays a link; the file it names holds the export.
            QVERIFY(info.isSymLink());
            QCOMPARE(ReadAll(named), Csv);
            break;
        case Before::Pipe:
            QCOMPARE(piped, Csv);
            QVERIFY(!info.isFile() && info.exists());
            break;
        case Before::NullDevice:
        case Before::FullDevice:
            // Written into, never replaced by a file.
            QVERIFY(!info.isFile() && info.exists());
            break;
        case Before::Folder:
            QVERIFY(info.isDir());
            break;
        }
        // Nothing is left beside the target.
        QCOMPARE(QDir(program.folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(".tmp"),
                 QStringList());
    }

    // Standard output, named as a path too, is written into.
    void exportToStandardOutput()
    {
        Program program;
        WriteRaw(program.File(ReactionHistory::OldFileName), History);
        for (const QString &target : {QStringLiteral("-"), QStringLiteral("/dev/stdout")}) {
            std::unique_ptr<QProcess> run(program.Run({QStringLiteral("--export-history"), target}));
            QCOMPARE(Outcome(*run), QStringLiteral("0"));
            QCOMPARE(run->readAllStandardOutput(), Csv);
        }
    }

    // None of the game's own files can be an export's target, whatever path
    // leads there: the export is refused, naming the file, and every file in
    // the data folder stays as it was.
    // clang-format off
    void exportNeverWritesTheGamesOwnFiles_data()
    {
        QTest::addColumn<QString>("target");  // relative to the data folder, where it runs; "-": its standard output
        QTest::addColumn<QString>("prepare"); // "link" / "hard link": target is a link / second name of Reactions.dat
        QTest::addColumn<QString>("named");   // the own file the message names
        QTest::newRow("the scores, by name") << "HighScores.dat" << "" << "HighScores.dat";
        QTest::newRow("the history, by name") << "Reactions.dat" << "" << "Reactions.dat";
        QTest::newRow("the history, through ..") << "../%1/Reactions.dat" << "" << "Reactions.dat";
        QTest::newRow("the history, by its full path") << "%2/Reactions.dat" << "" << "Reactions.dat";
        QTest::newRow("the history, through a link") << "elsewhere/link.csv" << "link" << "Reactions.dat";
        QTest::newRow("the history, by a second name") << "elsewhere/second.csv" << "hard link" << "Reactions.dat";
        QTest::newRow("this version's history, not made yet") << "Reactions.v2" << "" << "Reactions.v2";
        QTest::newRow("the list of saved games") << "filetable.dat" << "" << "filetable.dat";
        QTest::newRow("a saved game") << "Ann.dat" << "" << "Ann.dat";
        QTest::newRow("a saved game not made yet") << "Bob.dat" << "" << "Bob.dat";
        QTest::newRow("the lock, not there now") << "Zuppix.lock" << "" << "Zuppix.lock";
        QTest::newRow("a file kept aside") << "HighScores.dat.damaged" << "" << "HighScores.dat.damaged";
        QTest::newRow("standard output appending to the history") << "-" << "" << "Reactions.dat";
    }
    // clang-format on
    void exportNeverWritesTheGamesOwnFiles()
    {
        QFETCH(QString, target);
        QFETCH(QString, prepare);
        QFETCH(QString, named);
        Program program;
        WriteRaw(program.File(ReactionHistory::OldFileName), History);
        WriteRaw(program.File(QStringLiteral("HighScores.dat")), KnownScores());
        WriteRaw(program.File(QStringLiteral("filetable.dat")), TableBytes({QStringLiteral("Ann")}));
        WriteRaw(program.File(QStringLiteral("Ann.dat")), "3,2\r\n1,175\r\n1,350\r\n");
        WriteRaw(program.File(QStringLiteral("HighScores.dat.damaged")), "old scores\r\n");
        QVERIFY(QDir(program.folder.path()).mkdir(QStringLiteral("elsewhere")));
        if (prepare == QStringLiteral("link"))
            QVERIFY(QFile::link(program.File(ReactionHistory::OldFileName), program.File(target)));
        else if (prepare == QStringLiteral("hard link"))
            QCOMPARE(::link(QFile::encodeName(program.File(ReactionHistory::OldFileName)).constData(),
                            QFile::encodeName(program.File(target)).constData()),
                     0);
        target.replace(QStringLiteral("%1"), QDir(program.folder.path()).dirName())
            .replace(QStringLiteral("%2"), program.folder.path());
        const auto before = FolderSnapshot(program.folder.path());

        std::unique_ptr<QProcess> run;
        if (target == QStringLiteral("-")) {
            run = std::make_unique<QProcess>();
            run->setStandardOutputFile(program.File(ReactionHistory::OldFileName), QIODevice::Append);
            run->setWorkingDirectory(program.folder.path());
            run->setProcessEnvironment(program.environment);
            run->start(program.path, {QStringLiteral("--export-history"), target});
            QVERIFY(run->waitForFinished(60000));
        } else {
            run.reset(program.Run({QStringLiteral("--export-history"), target}));
        }
        const QByteArray error = run->readAllStandardError();
        QVERIFY2(Outcome(*run) == QStringLiteral("1"), error.constData());
        QVERIFY2(error.contains("one of Zuppix's own files"), error.constData());
        QVERIFY2(error.contains(QFile::encodeName(named)), error.constData());
        QCOMPARE(FolderSnapshot(program.folder.path()), before);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
