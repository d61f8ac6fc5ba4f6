// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>
#include <QStringList>

namespace zuppix::DataFiles {

// The temporary files an interrupted replacement left in folder, and the
// helper file an older version's lock could leave.
QStringList Leftovers(const QString &folder);

// Removes the leftovers, and nothing else. The caller holds the folder's
// lock, so no other copy is writing one at the time. !ok (LeftoversStay)
// when one could not be removed.
FileResult RemoveLeftovers(const QString &folder);

} // namespace zuppix::DataFiles
