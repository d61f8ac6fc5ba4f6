// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/RecordFormat.h"

#include <QString>

namespace zuppix::ui {

// What the player reads about a file operation that failed: the file and the
// real cause; empty when it did not fail.
QString FailureMessage(const FileResult &result);
// What the player reads about a command refused before any file was touched.
QString FailureMessage(FileProblem problem);

// What the player reads while a change waits for another copy of the game,
// which holds the data folder's lock (`busy` names the file to change); the
// button that gives up waiting.
QString WaitMessage(const FileResult &busy);
QString StopWaitingText();
// What the player reads when they stopped waiting and the save was not made.
QString NotSavedMessage(const FileResult &stopped);

// What the player reads about old files kept aside by a change that went
// through; empty when none was.
QString KeptMessage(const FileResult &result);

// What the player reads when the reaction history could not be written, or
// what stood in its place was kept aside and a new one begun.
QString HistoryMessage(const FileResult &result);

} // namespace zuppix::ui
