#pragma once

#include "game/GameState.h"

#include <functional>
#include <vector>

namespace zuppix {

// A uniform draw from [0, 1); the caller seeds it.
using RandomSource = std::function<double()>;

// What the end of a target's time meant.
struct Expiry {
    enum class Kind { Failed, NextTarget, LevelDone, Won };
    Kind kind = Kind::Failed; // NextTarget: the next target is already placed
    int level = 0;          // the level the target belonged to
    int marker = -1;        // marker to colour, index (level - 1) * 15 + target - 1
    qint16 tries = 0;       // the level's tries after this tick (Failed, LevelDone, Won)
    qint16 score = 0;       // the level's score (LevelDone, Won)
};

// The rules of play on the game record; the main window shows what they decide.
class Game
{
public:
    explicit Game(RandomSource random);

    GameState &state() { return m_state; }
    const GameState &state() const { return m_state; }

    // The record as start-up and New Game leave it; Difficulty and TargetTime
    // keep their values until the next choice.
    void StartUp();
    void ChooseDifficulty(Difficulty difficulty);
    void Restart();
    void ClearGrid();
    void ClearScores();

    // Play: the level RestartLevel starts again from its first target.
    void Play();
    // Places a new target for Level on distinct cells, each free cell equally likely.
    std::vector<int> SetGrid();
    // A hit on board cell 1..25; true when a block of the target was there.
    bool Hit(int cell);
    bool Shown(int cell) const { return m_shown[cell]; }
    bool BoardClear() const;
    // The target's time is up.
    Expiry Expire();
    // A level's tries as the failure path counts them.
    void CountTry(int level);

    qint16 TargetTime() const { return m_state.targetTime[m_state.level]; }
    bool Won() const { return m_state.level > LevelCount; }

private:
    RandomSource m_random;
    GameState m_state;
    std::array<bool, CellCount + 1> m_shown {};
};

} // namespace zuppix
