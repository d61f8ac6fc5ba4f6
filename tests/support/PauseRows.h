// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/Phase.h"

#include <QString>
#include <QTest>

#include <array>

Q_DECLARE_METATYPE(zuppix::Phase)
Q_DECLARE_METATYPE(zuppix::PauseInput)

// The player's pause in every phase: the phase each input leads to. Only a
// running target or the quiet seconds before one pause; only P, Space and a
// click on the board resume; the window coming back does nothing.
inline void AddPauseRows()
{
    using zuppix::PauseInput;
    QTest::addColumn<QString>("from");
    QTest::addColumn<PauseInput>("input");
    QTest::addColumn<zuppix::Phase>("to");
    constexpr PauseInput inputs[] = {PauseInput::FocusLost, PauseInput::FocusBack, PauseInput::PauseKey,
                                     PauseInput::SpaceKey, PauseInput::BoardClick};
    const char *const names[] = {"focus lost", "focus back", "P", "Space", "click on board"};
    struct Row {
        const char *from;
        std::array<zuppix::Phase, 5> to; // after each input, in the order above
    };
    using enum zuppix::Phase;
    const Row rows[] = {
        {"Choosing", {Choosing, Choosing, Choosing, Choosing, Choosing}},
        {"Ready", {Ready, Ready, Ready, Ready, Ready}},
        {"Playing", {Suspended, Playing, Suspended, Playing, Playing}},
        {"Failed", {Failed, Failed, Failed, Failed, Failed}},
        {"LevelDone", {LevelDone, LevelDone, LevelDone, LevelDone, LevelDone}},
        {"Quiet", {Suspended, Quiet, Suspended, Quiet, Quiet}},
        {"Won", {Won, Won, Won, Won, Won}},
        {"Suspended", {Suspended, Suspended, Quiet, Quiet, Quiet}},
    };
    for (const Row &row : rows)
        for (int i = 0; i < 5; ++i)
            QTest::addRow("%s, %s", row.from, names[i]) << QString::fromLatin1(row.from) << inputs[i] << row.to[i];
}
