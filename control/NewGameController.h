// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class QObject;

namespace zuppix {

class GameController;

// The program's game controller: its targets and pauses timed by the
// kernel's clock.
std::unique_ptr<GameController> NewGameController(const QString &dataFolder, QObject *parent = nullptr);

} // namespace zuppix
