#include "storage/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "TestFiles.h"

using namespace zuppix;


class TestProgramFolders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The build's own folder keeps its data beside the program, as it always has.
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

    void uncreatableDataFolderIsReported()
    {
        QTemporaryDir root;
        WriteRaw(root.filePath("file"), "x");
        const FileResult result = PrepareDataFolder({root.filePath("share"), root.filePath("file/data")});
        QVERIFY(!result.ok);
        QVERIFY(result.message.contains(QDir::toNativeSeparators(root.filePath("file/data"))));
    }
};

QTEST_GUILESS_MAIN(TestProgramFolders)
#include "test_programfolders.moc"
