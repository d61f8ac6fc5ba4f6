// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTest>

// A case that cannot set up its fault here (this user, this file system) has
// checked nothing, and ctest would count it as passed. So it fails, naming how
// to skip it, unless the run asks to skip this test: ZUPPIX_SKIP_TESTS lists
// test names (spaces or commas between them), as for the desktop tests'
// missing tools. Then only what cannot be set up is skipped; the rest runs.
namespace zuppix::test {

inline QString TestName()
{
    const QString name = qEnvironmentVariable("ZUPPIX_TEST");
    return name.isEmpty() ? QCoreApplication::applicationName() : name;
}

inline bool SkipAsked()
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return qEnvironmentVariable("ZUPPIX_SKIP_TESTS").split(separators, Qt::SkipEmptyParts).contains(TestName());
}

inline QByteArray NotSetUp(const char *why)
{
    return QStringLiteral("%1; ZUPPIX_SKIP_TESTS=%2 skips what cannot be set up here")
        .arg(QLatin1String(why), TestName())
        .toLocal8Bit();
}

} // namespace zuppix::test

// In place of QSKIP where a fault or a file cannot be made here.
#define SKIP_IF_ASKED(why)                                                                                             \
    do {                                                                                                               \
        if (zuppix::test::SkipAsked())                                                                                 \
            QSKIP(why);                                                                                                \
        QFAIL(zuppix::test::NotSetUp(why).constData());                                                                \
    } while (false)
