// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/ReactionHistory.h"

namespace zuppix {

// What an export did: `result` !ok when it did not happen, or not wholly;
// `read` what the history held (its damaged lines are left out).
struct ExportResult {
    FileResult result;
    HistoryScan read;
};

// Writes every readable record of the history as CSV, CsvHeader() first, as
// command-line programs write their output: a plain file (or a new one) is
// replaced whole, and stays as it was when the export fails; a device or a
// pipe is written into; a link is followed to what it names. None of the
// data folder's own files can be the target, whatever path leads there
// (ExportOwnFile). The history is read and written a buffer at a time, in
// memory that does not grow with it.
ExportResult ExportHistory(const ReactionHistory &history, const QString &target);
// The same into a file already open for writing: the standard output.
ExportResult ExportHistory(const ReactionHistory &history, int handle);

} // namespace zuppix
