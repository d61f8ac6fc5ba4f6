// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ReadChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zuppix;

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private Q_SLOTS:
    // Every input that once found a fault in a reader (regressions/<target>/),
    // and the seeds the fuzzers start from, must pass the fuzz target's check.
    void keptInputsReadAndWriteBack_data()
    {
        // Each row names its fuzz target and carries the raw bytes of one kept input, read whole,
        // so the test function can send them to that target's check.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("data");
        const QStringList targets = {QStringLiteral("recordformat"), QStringLiteral("highscores"),
                                     QStringLiteral("filetable"), QStringLiteral("savedgame"),
                                     QStringLiteral("history")};
        int regressions = 0;
        for (const QString &target : targets) {
            // The same target folder is looked for under both roots. A folder that is not there
            // gives QDir an empty entry list, so it adds no rows instead of failing; the count
            // below is what catches that.
            for (const QString &root : {QStringLiteral(ZUPPIX_REGRESSIONS), QStringLiteral(ZUPPIX_FUZZ_SEEDS)}) {
                const QDir dir(QDir(root).filePath(target));
                for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name)) {
                    QFile file(info.filePath());
                    QVERIFY(file.open(QIODevice::ReadOnly));
                    // The row name starts with the root folder's own name, so two files with the
                    // same name, one under each root, still make distinct rows. Taking entries in
                    // name order keeps the rows in the same order on every run.
                    const QString row = QStringLiteral("%1/%2/%3").arg(QDir(root).dirName(), target, info.fileName());
                    QTest::newRow(qPrintable(row)) << target << file.readAll();
                    // Only files under the regressions root are counted. Seeds alone do not
                    // satisfy the check after the loops.
                    if (root == QStringLiteral(ZUPPIX_REGRESSIONS))
                        ++regressions;
                }
            }
        }
        // A moved or misspelt folder would quietly replay nothing.
        QVERIFY(regressions > 0);
    }
    void keptInputsReadAndWriteBack()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, data);
        // m_folder is made once for the whole test object, so every row shares one folder. Its
        // validity is checked in each row because the member cannot fail a test while it is being
        // built.
        QVERIFY(m_folder.isValid());
        QString fault;
        // The branches are matched by the target name, and the last one takes anything left over,
        // which the target list leaves as "history" only. RecordLines is the one check given the
        // bytes alone, without the folder.
        if (target == QStringLiteral("recordformat"))
            fault = ReadChecks::RecordLines(data);
        else if (target == QStringLiteral("highscores"))
            fault = ReadChecks::HighScoresFile(m_folder.path(), data);
        else if (target == QStringLiteral("filetable"))
            fault = ReadChecks::FileTable(m_folder.path(), data);
        else if (target == QStringLiteral("savedgame"))
            fault = ReadChecks::SavedGameFile(m_folder.path(), data);
        else
            fault = ReadChecks::HistoryFile(m_folder.path(), data);
        // An empty string means the input passed its check. Any other text is printed as the
        // reason the row failed.
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
