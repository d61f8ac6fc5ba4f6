// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "storage/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "ManualLockWait.h"
#include "TestFiles.h"
#include "Why.h"

#include "storage/FolderLock.h"
#include "storage/OwnFiles.h"

#ifdef Q_OS_UNIX
#include "FileFaults.h"
#endif

#include <optional>

using namespace zuppix;

class TestProgramFolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A program run from a folder of its own (the build's) keeps its data
    // beside it, and makes no user data folder.
    void ownFolderKeepsItsData()
    {
        QTemporaryDir root;
        const QString bin = root.filePath("build/bin");
        QDir().mkpath(bin);
        const ProgramFolders folders = LocateFolders(bin, root.filePath("home/data"));
        QCOMPARE(folders, (ProgramFolders {bin, bin}));
        QVERIFY(PrepareDataFolder(folders).ok);
        QVERIFY(!QFileInfo::exists(root.filePath("home/data")));
    }

    // An installed program reads its clips from share/games/zuppix and never writes there.
    void installedProgramUsesTheUsersFolder()
    {
        QTemporaryDir root;
        const QString bin = root.filePath("usr/games");
        const QString share = root.filePath("usr/share/games/zuppix");
        QDir().mkpath(bin);
        WriteRaw(share + "/HighScores.dat", "default\r\n");
        const QString user = root.filePath("home/.local/share/Zuppix");
        const ProgramFolders folders = LocateFolders(bin, user);
        QCOMPARE(folders, (ProgramFolders {share, user}));

        QVERIFY(PrepareDataFolder(folders).ok);
        QCOMPARE(ReadAll(user + "/HighScores.dat"), QByteArray("default\r\n"));
        // A later run keeps the player's scores.
        WriteRaw(user + "/HighScores.dat", "mine\r\n");
        QVERIFY(PrepareDataFolder(folders).ok);
        QCOMPARE(ReadAll(user + "/HighScores.dat"), QByteArray("mine\r\n"));
        QCOMPARE(ReadAll(share + "/HighScores.dat"), QByteArray("default\r\n"));
    }

    // A folder the program cannot write sends its data to the user's folder.
    void unwritableFolderUsesTheUsersFolder()
    {
        QTemporaryDir root;
        const QString missing = root.filePath("gone/bin");
        const ProgramFolders folders = LocateFolders(missing, root.filePath("user"));
        QCOMPARE(folders, (ProgramFolders {missing, root.filePath("user")}));
    }

    // The user's folder as the XDG rules (on Windows, APPDATA) give it, and
    // the settings file beside the user's other settings (on Windows, the
    // registry: no file); without an absolute home there is none, rather
    // than one at the file system's root or under whatever folder the game
    // was started from.
    // clang-format off
    void userDataFolder_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("settings");
#ifdef Q_OS_WIN
        QTest::newRow("roaming") << QStringList {"APPDATA=C:\\Users\\zoe\\AppData\\Roaming", "HOME=/home/zoe"}
                                 << "C:/Users/zoe/AppData/Roaming/Zuppix" << "";
        QTest::newRow("roaming unset") << QStringList {"HOME=/home/zoe", "XDG_DATA_HOME=/data"} << "" << "";
        QTest::newRow("roaming relative") << QStringList {"APPDATA=Roaming"} << "" << "";
#else
        const QString homeSettings = "/home/zoe/.config/Zuppix/Zuppix.conf";
        QTest::newRow("home") << QStringList {"HOME=/home/zoe"} << "/home/zoe/.local/share/Zuppix" << homeSettings;
        QTest::newRow("XDG data home") << QStringList {"HOME=/home/zoe", "XDG_DATA_HOME=/data"} << "/data/Zuppix"
                                       << homeSettings;
        QTest::newRow("XDG config home") << QStringList {"HOME=/home/zoe", "XDG_CONFIG_HOME=/config"}
                                         << "/home/zoe/.local/share/Zuppix" << "/config/Zuppix/Zuppix.conf";
        QTest::newRow("XDG data home without home") << QStringList {"XDG_DATA_HOME=/data"} << "/data/Zuppix" << "";
        QTest::newRow("relative XDG homes are ignored")
            << QStringList {"HOME=/home/zoe", "XDG_DATA_HOME=data", "XDG_CONFIG_HOME=config"}
            << "/home/zoe/.local/share/Zuppix" << homeSettings;
        QTest::newRow("home unset") << QStringList {} << "" << "";
        QTest::newRow("home empty") << QStringList {"HOME="} << "" << "";
        QTest::newRow("home relative") << QStringList {"HOME=zoe"} << "" << "";
        QTest::newRow("home empty, relative XDG homes")
            << QStringList {"HOME=", "XDG_DATA_HOME=data", "XDG_CONFIG_HOME=config"} << "" << "";
#endif
    }
    // clang-format on
    void userDataFolder()
    {
        QFETCH(QStringList, variables);
        QFETCH(QString, folder);
        QFETCH(QString, settings);
        QProcessEnvironment environment;
        for (const QString &variable : variables)
            environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        QCOMPARE(UserDataFolder(environment), folder);
        QCOMPARE(UserSettingsFile(environment), settings);
    }

#ifndef Q_OS_WIN
    // With a home, the folder is the one Qt gives every program for its data:
    // a rule of ours that drifted from the XDG one would show here.
    void userDataFolderIsQtsInTheOrdinaryCase_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("home") << QByteArray("/home/zoe") << QByteArray();
        QTest::newRow("XDG data home") << QByteArray("/home/zoe") << QByteArray("/data");
    }
    void userDataFolderIsQtsInTheOrdinaryCase()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        const QByteArray oldHome = qgetenv("HOME");
        const std::optional<QByteArray> oldDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME")
            ? std::optional(qgetenv("XDG_DATA_HOME"))
            : std::nullopt;
        const auto put = [](const char *name, const std::optional<QByteArray> &value) {
            value && !value->isEmpty() ? qputenv(name, *value) : qunsetenv(name);
        };
        put("HOME", home);
        put("XDG_DATA_HOME", dataHome);
        const QString ours = UserDataFolder(QProcessEnvironment::systemEnvironment());
        const QString qts = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zuppix";
        put("HOME", oldHome);
        put("XDG_DATA_HOME", oldDataHome);
        QCOMPARE(ours, qts);
    }
#endif

    // With no folder to keep data in, the start-up says so once and writes nothing.
    void noDataFolderWritesNothing()
    {
        QTemporaryDir root;
        const QString share = root.filePath("usr/share/zuppix");
        WriteRaw(share + "/HighScores.dat", "default\r\n");
        const QString current = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        const ProgramFolders folders = LocateFolders(root.filePath("usr/bin"), UserDataFolder(QProcessEnvironment()));
        const FileResult result = PrepareDataFolder(folders);
        QDir::setCurrent(current);
        QCOMPARE(folders.data, QString());
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::NoHomeFolder);
        QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList {"usr"});
    }

    // The start-up removes the temporary files of a write that was cut short,
    // and only those, at once: also when the disk is full and the copy that
    // was killed left its lock file behind.
    void startUpRemovesLeftoverTemporaryFiles_data()
    {
        QTest::addColumn<bool>("killedCopysLock");
        QTest::addColumn<bool>("fullDisk");
        QTest::newRow("leftovers only") << false << false;
        QTest::newRow("a killed copy's lock") << true << false;
#ifdef Q_OS_UNIX
        QTest::newRow("a killed copy's lock, disk full") << true << true;
#endif
    }
    void startUpRemovesLeftoverTemporaryFiles()
    {
        QFETCH(bool, killedCopysLock);
        QFETCH(bool, fullDisk);
        QTemporaryDir root;
        const QStringList leftovers = {".zuppix-a1B2c3.tmp", ".zuppix-ZZZZZZ.tmp", "Zuppix.lock.rmlock"};
        const QStringList others = {
            "Game.dat",          "Game.dat.backup",        ".zuppix-abc.tmp",       ".zuppix-abcdefg.tmp",
            "zuppix-abc123.tmp", ".zuppix-abc123.tmp.dat", "HighScores.dat.damaged"};
        for (const QString &name : leftovers + others)
            WriteRaw(root.filePath(name), "x");
        QDir().mkpath(root.filePath(".zuppix-folder.tmp"));
        // As an older version's lock file holds it: the id of a process long gone, its name and host.
        if (killedCopysLock)
            WriteRaw(root.filePath(DataFiles::LockFileName), "2147483646\nzuppix\nhost\n");
        ManualLockWait wait;
        FileResult result;
        {
            const ManualLockWaitScope waits(wait);
#ifdef Q_OS_UNIX
            std::optional<faults::FullDisk> full;
            if (fullDisk)
                full.emplace();
#else
            Q_UNUSED(fullDisk); // no row fills the disk here
#endif
            result = PrepareDataFolder({root.path(), root.path()});
        }
        QVERIFY2(result.ok, qPrintable(Why(result)));
        QVERIFY2(wait.sleeps == 0, "the start-up waited for a lock nobody holds");
        for (const QString &name : leftovers)
            QVERIFY2(!QFile::exists(root.filePath(name)), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(QFile::exists(root.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(root.filePath(".zuppix-folder.tmp")).isDir());
        QVERIFY(!QFile::exists(root.filePath(DataFiles::LockFileName)));
    }

    // Every file of the game's own is known as one whatever path leads to it,
    // so that nothing else (a saved game, an export) is ever written over it;
    // the player's own files in the folder are not.
    void ownFilesAreKnownByAnyPath_data()
    {
        QTest::addColumn<QString>("path"); // under the scratch folder, whose "data" is the data folder
        QTest::addColumn<bool>("own");
        QTest::newRow("the scores") << "data/HighScores.dat" << true;
        QTest::newRow("the history, another case") << "data/reactions.DAT" << true;
        QTest::newRow("the lock") << "data/Zuppix.lock" << true;
        QTest::newRow("a temporary file") << "data/.zuppix-a1B2c3.tmp" << true;
        QTest::newRow("the history kept aside") << "data/Reactions.dat.damaged-3" << true;
        QTest::newRow("by another path to the folder") << "data/../data/./HighScores.dat" << true;
        QTest::newRow("a saved game") << "data/Mine.dat" << false;
        QTest::newRow("a saved game kept aside") << "data/Mine.dat.unlisted" << false;
        QTest::newRow("no kept-aside ending") << "data/Reactions.dat.damaged-x" << false;
        QTest::newRow("the program's name") << "data/Zuppix.dat" << false;
        QTest::newRow("the same name elsewhere") << "elsewhere/HighScores.dat" << false;
#ifdef Q_OS_UNIX
        QTest::newRow("a link elsewhere to the history") << "elsewhere/to history" << true;
        QTest::newRow("through a link to the folder") << "elsewhere/to data/Reactions.dat" << true;
        QTest::newRow("through a link to the folder, a saved game") << "elsewhere/to data/Mine.dat" << false;
#endif
    }
    void ownFilesAreKnownByAnyPath()
    {
        QFETCH(QString, path);
        QFETCH(bool, own);
        QTemporaryDir root;
        const QString data = root.filePath("data");
        for (const char *name :
             {"data/HighScores.dat", "data/Reactions.dat", "data/Mine.dat", "elsewhere/HighScores.dat"})
            WriteRaw(root.filePath(name), "x");
#ifdef Q_OS_UNIX
        QVERIFY(QFile::link(root.filePath("data/Reactions.dat"), root.filePath("elsewhere/to history")));
        QVERIFY(QFile::link(data, root.filePath("elsewhere/to data")));
#endif
        QCOMPARE(OwnFiles::IsOwnFile(data, root.filePath(path)), own);
    }

    // Leftovers that cannot be removed are told at start-up with the real
    // cause, at once; with none, there is nothing to tell.
    void startUpSaysWhyLeftoversStay_data()
    {
        QTest::addColumn<bool>("leftover");
        QTest::newRow("a leftover") << true;
        QTest::newRow("none") << false;
    }
    void startUpSaysWhyLeftoversStay()
    {
        QFETCH(bool, leftover);
        QTemporaryDir root;
        const QString lock = root.filePath(DataFiles::LockFileName);
        QVERIFY(QDir().mkpath(lock)); // a folder in the lock file's place
        if (leftover)
            WriteRaw(root.filePath(".zuppix-a1B2c3.tmp"), "x");
        ManualLockWait wait;
        const ManualLockWaitScope waits(wait);
        const FileResult result = PrepareDataFolder({root.path(), root.path()});
        QVERIFY2(wait.sleeps == 0, "the start-up waited for a lock that cannot be made");
        QCOMPARE(result.ok, !leftover);
        if (leftover) {
            QCOMPARE(result.problem, FileProblem::LockNotAFile);
            QCOMPARE(result.path, root.filePath("HighScores.dat"));
        }
        QCOMPARE(QFile::exists(root.filePath(".zuppix-a1B2c3.tmp")), leftover);
        QVERIFY(QFileInfo(lock).isDir());
    }

    // While another copy holds the lock, the start-up waits for it only when
    // it has something to do: leftovers to remove, or the first run's tables
    // to copy. It then does that once the other copy lets go, or says that the
    // lock was held throughout; with nothing to do it is done at once.
    void startUpWhileAnotherCopyHoldsTheLock_data()
    {
        QTest::addColumn<bool>("leftover");
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<int>("letGoAfter"); // sleeps of the wait; 0: held throughout
        QTest::addColumn<int>("sleeps");
        QTest::addColumn<bool>("ok");
        QTest::newRow("nothing to do") << false << false << 0 << 0 << true;
        QTest::newRow("a leftover, let go") << true << false << 3 << 3 << true;
        QTest::newRow("a leftover, held throughout") << true << false << 0 << 1000 << false;
        QTest::newRow("first run, let go") << false << true << 2 << 2 << true;
        QTest::newRow("first run, held throughout") << false << true << 0 << 1000 << false;
    }
    void startUpWhileAnotherCopyHoldsTheLock()
    {
        QFETCH(bool, leftover);
        QFETCH(bool, firstRun);
        QFETCH(int, letGoAfter);
        QFETCH(int, sleeps);
        QFETCH(bool, ok);
        QTemporaryDir root;
        const ProgramFolders folders {root.filePath("share"), root.filePath("data")};
        WriteRaw(QDir(folders.clips).filePath("HighScores.dat"), "defaults\r\n");
        if (!firstRun)
            WriteRaw(QDir(folders.data).filePath("HighScores.dat"), "mine\r\n");
        else
            QVERIFY(QDir().mkpath(folders.data));
        const QString left = QDir(folders.data).filePath(".zuppix-a1B2c3.tmp");
        if (leftover)
            WriteRaw(left, "x");

        std::optional<DataFiles::FolderLock> other(std::in_place, folders.data, QString());
        QVERIFY(other->held());
        ManualLockWait wait;
        wait.onSleep = [&](int n) {
            if (n == letGoAfter)
                other.reset();
        };
        FileResult result;
        {
            const ManualLockWaitScope waits(wait);
            result = PrepareDataFolder(folders);
        }
        QCOMPARE(wait.sleeps, sleeps);
        QCOMPARE(result.ok, ok);
        if (!ok) {
            QCOMPARE(result.problem, FileProblem::LockHeld);
            QCOMPARE(result.path, QDir(folders.data).filePath("HighScores.dat"));
        }
        QCOMPARE(QFile::exists(left), leftover && !ok);
        if (firstRun)
            QCOMPARE(QFile::exists(QDir(folders.data).filePath("HighScores.dat")), ok);
        else
            QCOMPARE(ReadAll(QDir(folders.data).filePath("HighScores.dat")), QByteArray("mine\r\n"));
    }

    // Installed for every user (Program Files), the program keeps its clips
    // beside itself and its data in the user's folder, though its folder is
    // writable. Roots compare without case and in native separators.
    void sharedRootUsesTheUsersFolder_data()
    {
        QTest::addColumn<QString>("root"); // under the temporary folder; empty: none
        QTest::addColumn<bool>("shared");
        QTest::newRow("root") << "Program Files" << true;
        QTest::newRow("other case") << "PROGRAM files" << true;
        QTest::newRow("trailing separator") << "Program Files/" << true;
        QTest::newRow("the program's own folder") << "Program Files/Zuppix" << true;
        QTest::newRow("a name's prefix only") << "Program" << false;
        QTest::newRow("elsewhere") << "Games" << false;
        QTest::newRow("empty") << "" << false;
    }

    void sharedRootUsesTheUsersFolder()
    {
        QFETCH(QString, root);
        QFETCH(bool, shared);
        QTemporaryDir base;
        const QString program = base.filePath("Program Files/Zuppix");
        QDir().mkpath(program);
        const QString user = base.filePath("user");
        const QString given = root.isEmpty() ? QString() : QDir::toNativeSeparators(base.filePath(root));
        QCOMPARE(LocateFolders(program, user, {given}), (ProgramFolders {program, shared ? user : program}));
    }

    void uncreatableDataFolderIsReported()
    {
        QTemporaryDir root;
        WriteRaw(root.filePath("file"), "x");
        const FileResult result = PrepareDataFolder({root.filePath("share"), root.filePath("file/data")});
        QVERIFY(!result.ok);
        QCOMPARE(result.problem, FileProblem::CannotMakeFolder);
        QCOMPARE(result.path, root.filePath("file/data"));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_programfolders.moc"
