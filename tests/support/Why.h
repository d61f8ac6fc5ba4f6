// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>

// A failure's facts, for the log of a check that fails.
inline QString Why(const zuppix::FileResult &result)
{
    return QStringLiteral("problem %1 at %2 (%3)").arg(int(result.problem)).arg(result.path, result.detail);
}
