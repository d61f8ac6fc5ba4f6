// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

// A file's bytes, or nothing when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as they are, making the file's folder first.
inline void WriteRaw(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(data), data.size());
}

// Every entry under root, by its path relative to root: a digest of a plain
// file's bytes, or what else it is. Hidden files and leftovers a failed write
// might leave count too, so "nothing changed" is one compare.
inline QMap<QString, QByteArray> FolderSnapshot(const QString &root)
{
    QMap<QString, QByteArray> entries;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray entry;
        if (info.isSymLink()) {
            entry = "link to " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            entry = "folder";
        } else if (!info.isFile()) {
            entry = "special";
        } else {
            QFile file(info.filePath());
            entry = "unreadable";
            if (file.open(QIODevice::ReadOnly)) {
                QCryptographicHash hash(QCryptographicHash::Sha1);
                hash.addData(&file);
                entry = hash.result().toHex();
            }
        }
        entries.insert(base.relativeFilePath(info.filePath()), entry);
    }
    return entries;
}

// filetable.dat listing names, with a true count, as the game writes it.
inline QByteArray TableBytes(const QStringList &names)
{
    QByteArray data = QByteArray::number(names.size()) + "\r\n";
    for (const QString &name : names)
        data += '"' + name.toUtf8() + "\"\r\n";
    return data;
}

// HighScores.dat with full tables: Beginner row i is "B<i>", Intermediate
// "I<i>" and Master master + "<i>", with scores falling by 100 from 20000,
// 19000 and 18000.
inline QByteArray KnownScores(const QString &master = QStringLiteral("M"))
{
    QByteArray data;
    for (int i = 1; i <= 10; ++i) {
        data += QStringLiteral("\"B%1\",%2,\"I%1\",%3,\"%4%1\",%5\r\n")
                    .arg(QString::number(i), QString::number(20000 - 100 * i), QString::number(19000 - 100 * i), master,
                         QString::number(18000 - 100 * i))
                    .toUtf8();
    }
    return data;
}
