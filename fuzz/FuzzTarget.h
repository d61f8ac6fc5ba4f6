// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Glue between libFuzzer and the checks: a fault is an abort, so the fuzzer
// keeps the input that found it.
namespace zuppix::fuzz {

inline QByteArray Bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

// One folder for the whole run; each check empties it first.
inline const QString &Folder()
{
    static QTemporaryDir dir;
    static const QString path = dir.path();
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder\n");
        std::abort();
    }
    return path;
}

inline int Verdict(const QString &fault)
{
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "FAULT: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}

} // namespace zuppix::fuzz
