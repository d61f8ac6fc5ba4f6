// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "storage/HighScores.h"

#include <QString>

#include <functional>

// Offers a won game's score as the game does: the player is asked (ask runs)
// only when the table wants a name, with nothing locked, and the score is
// then offered again with the answer.
inline zuppix::FileResult EnterScore(zuppix::HighScores &scores, zuppix::Difficulty difficulty, qint16 finalScore,
                                     const std::function<QString()> &ask)
{
    zuppix::ScoreEntry entry = scores.AddHighScore(difficulty, finalScore);
    if (entry.nameWanted)
        entry = scores.AddHighScore(difficulty, finalScore, ask());
    return entry.result;
}

inline zuppix::FileResult EnterScore(zuppix::HighScores &scores, zuppix::Difficulty difficulty, qint16 finalScore,
                                     const QString &name)
{
    return EnterScore(scores, difficulty, finalScore, [&name] { return name; });
}
