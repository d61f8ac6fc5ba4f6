// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include "game/GameState.h"
#include "game/Phase.h"

#include <functional>
#include <vector>

namespace zuppix {

// A uniform draw from [0, 1); the caller seeds it.
using RandomSource = std::function<double()>;

// What the end of a target's time meant.
struct Expiry {
    // None: no target was running, so nothing happened.
    enum class Kind { None, Failed, NextTarget, LevelDone, Won };
    Kind kind = Kind::None; // NextTarget: the next target is already placed
    int level = 0;          // the level the target belonged to
    int marker = -1;        // MarkerIndex of the target just cleared
    qint16 tries = 0;       // the level's tries after this tick (Failed, LevelDone, Won)
    qint16 score = 0;       // the level's score (LevelDone, Won)
};

// The rules of play on the game record. The record changes only through the
// transitions below, which the game controller runs on its timers and the
// player's input; it reports what they decide, and the windows show that.
class Game
{
public:
    explicit Game(RandomSource random);

    const GameState &state() const { return m_state; }
    Phase phase() const { return m_phase; }

    // Start-up and New Game: back to the choice of difficulty with no level
    // played. The difficulty and target times keep their values until the next choice.
    void StartUp();
    // A difficulty option turned on, by the player or by a load: ready to play.
    void ChooseDifficulty(Difficulty difficulty);
    // Restart: the whole game again from level 1 and the choice of difficulty.
    void Restart();
    // Ready → Playing: the level restartLevel names starts from its first target,
    // which is placed. False (and nothing changes) in any other phase.
    bool Play();
    // A hit on board cell 1..25; true when a block of the target was there.
    bool Hit(int cell);
    // Playing: the target's time is up.
    Expiry Expire();
    // LevelDone → Quiet: the quiet seconds before the next level.
    bool Continue();
    // Quiet → Playing: the next level's first target is placed.
    bool EndQuiet();
    // Playing or Quiet → Suspended: the running target is taken back
    // unscored (no try, no miss, its hits forgotten); the level and target
    // number stay, so the same target number comes back on resuming.
    bool Suspend();
    // Suspended → Quiet: the quiet seconds before the target, as after Continue.
    bool Resume();
    // What the input means in this phase (PauseStepFor), done.
    PauseStep ApplyPauseInput(PauseInput input);
    // Failed → Ready: the failed level is played again; its tries stay.
    bool Repeat();
    // A saved game's completed levels (1..levels) replace the record, from any
    // phase; the game goes on at levels + 1.
    void Load(Difficulty difficulty, qint16 levels, const std::array<qint16, LevelCount + 1> &tries,
              const std::array<qint16, LevelCount + 1> &levelScore);
    // The won game's final score has been offered to the top ten; the record's
    // total starts again from 0.
    void FinalScoreTaken();

    bool Shown(int cell) const { return m_shown[cell]; }
    bool BoardClear() const;
    qint16 TargetTime() const { return m_state.targetTime[m_state.level]; }
    bool Won() const { return m_state.level > LevelCount; }

private:
    void ClearGrid();
    // Every level's tries and score back to 0.
    void ClearLevelResults();
    // Places a new target for the level on distinct cells, each free cell equally likely.
    void SetGrid();
    void CountTry(int level);

    RandomSource m_random;
    GameState m_state;
    Phase m_phase = Phase::Choosing;
    std::array<bool, CellCount + 1> m_shown {};
};

} // namespace zuppix
