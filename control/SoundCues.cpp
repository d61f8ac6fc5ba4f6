// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "control/SoundCues.h"

#include "control/GameController.h"

namespace zuppix {

SoundCues::SoundCues(GameController &controller, SoundPlayer &player, QString clipFolder, bool on, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_clipFolder(std::move(clipFolder))
    , m_on(on)
{
    // Start-up and New Game open the clips again: they stay playable.
    connect(&controller, &GameController::newGameReady, this, [this] {
        Open(m_clipFolder);
        Play(Cue::StartUp);
    });
    connect(&controller, &GameController::difficultyChosen, this, [this] { Play(Cue::Difficulty); });
    connect(&controller, &GameController::gameRestarted, this, [this] { Play(Cue::Restart); });
    // The last level has the game-won clip instead.
    connect(&controller, &GameController::levelDone, this, [this](int level) {
        if (level < LevelCount)
            Play(Cue::LevelCompleted);
    });
    connect(&controller, &GameController::gameWon, this, [this] { Play(Cue::GameWon); });
    connect(&controller, &GameController::quietEnded, this, &SoundCues::Beep);
    connect(&controller, &GameController::gameLoaded, this, [this] { m_loadCue = true; });
}

void SoundCues::setOn(bool on)
{
    m_on = on;
    // Off skipped the opening: the clips are read once the sound is wanted.
    if (m_on && !m_opened)
        Open(m_clipFolder);
}

void SoundCues::LoadWindowClosed()
{
    if (std::exchange(m_loadCue, false))
        Play(Cue::Difficulty);
}

void SoundCues::Open(const QString &programFolder)
{
    m_clipFolder = programFolder;
    m_opened = m_on;
    if (m_on)
        m_player.Open(programFolder);
}

void SoundCues::Play(Cue cue)
{
    if (m_on)
        m_player.Play(cue);
}

void SoundCues::Beep()
{
    if (m_on)
        m_player.Beep();
}

} // namespace zuppix
