// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "game/Game.h"

#include <algorithm>
#include <utility>

namespace zuppix {

Game::Game(RandomSource random)
    : m_random(std::move(random))
{
}

// Only the record's totals and the board are reset here; difficulty, target times and targetNo
// keep their values, and Play sets targetNo back to 1.
void Game::StartUp()
{
    m_state.finalScore = 0;
    m_state.restartLevel = 1;
    m_state.level = 1;
    ClearGrid();
    ClearLevelResults();
    m_phase = Phase::Choosing;
}

void Game::ChooseDifficulty(Difficulty difficulty)
{
    m_state.difficulty = difficulty;
    // Only indices 1..15 are filled; index 0 stays unused, as elsewhere in the record.
    for (int level = 1; level <= LevelCount; ++level)
        m_state.targetTime[level] = TargetTimeFor(difficulty, level);
    m_phase = Phase::Ready;
}

void Game::Restart()
{
    m_state.restartLevel = 1;
    m_state.level = 1;
    m_state.targetNo = 1;
    ClearGrid();
    ClearLevelResults();
    m_state.finalScore = 0;
    m_phase = Phase::Choosing;
}

void Game::ClearGrid()
{
    m_state.occupied.fill(false);
    m_shown.fill(false);
}

void Game::ClearLevelResults()
{
    m_state.tries.fill(0);
    m_state.levelScore.fill(0);
}

bool Game::Play()
{
    if (m_phase != Phase::Ready)
        return false;
    // Play starts at restartLevel: 1 after StartUp or Restart, the failed level after a failed
    // Expire, or levels + 1 after Load.
    m_state.level = m_state.restartLevel;
    m_state.targetNo = 1;
    SetGrid();
    m_phase = Phase::Playing;
    return true;
}

void Game::SetGrid()
{
    const int blocks = BlocksPerTarget(m_state.level);
    for (int b = 0; b < blocks; ++b) {
        int cell;
        do {
            // A draw r in [0, 1) maps to 0..24, and the +1 gives a cell in 1..25. For example, r =
            // 0.5 gives 12, so cell 13. The clamp keeps the index in range even if the draw
            // reaches 1. A cell that is already occupied is drawn again.
            cell = std::clamp(int(CellCount * m_random()), 0, CellCount - 1) + 1;
        } while (m_state.occupied[cell]);
        m_state.occupied[cell] = true;
    }
    // occupied records where blocks were placed, while m_shown records which of them are still
    // unhit. Hits clear only m_shown.
    for (int cell = 1; cell <= CellCount; ++cell)
        m_shown[cell] = m_shown[cell] || m_state.occupied[cell];
}

bool Game::Hit(int cell)
{
    // This returns the cell's previous state and clears it, so a second hit on the same cell
    // returns false.
    return std::exchange(m_shown[cell], false);
}

bool Game::BoardClear() const
{
    return std::none_of(m_shown.begin(), m_shown.end(), [](bool shown) { return shown; });
}

void Game::CountTry(int level)
{
    m_state.tries[level] = SaturatingIncrement(m_state.tries[level]);
}

Expiry Game::Expire()
{
    Expiry result;
    if (m_phase != Phase::Playing)
        return result;
    GameState &s = m_state;
    result.level = s.level;

    // An uncleared board fails the level: restartLevel is set to it, so Repeat then Play replays
    // that level with its tries kept.
    if (!BoardClear()) {
        s.restartLevel = s.level;
        ClearGrid();
        CountTry(s.level);
        result.kind = Expiry::Kind::Failed;
        result.tries = s.tries[s.level];
        m_phase = Phase::Failed;
        return result;
    }

    s.targetNo = SaturatingIncrement(s.targetNo);
    // After the increment, targetNo - 1 is the target just cleared. Clearing level 2's target 3
    // gives targetNo 4 and marker 15 + 3 - 1 = 17.
    result.marker = MarkerIndex(s.level, s.targetNo - 1);
    if (s.targetNo <= TargetsPerLevel(s.level)) {
        ClearGrid();
        result.kind = Expiry::Kind::NextTarget;
        SetGrid();
        return result;
    }

    // Completing a level also counts as a try. Level 3 done on the first try scores 300 + 5·3·15 =
    // 525.
    CountTry(s.level);
    const qint16 score = ScoreFor(s.level, s.tries[s.level]);
    s.levelScore[s.level] = score;
    result.tries = s.tries[s.level];
    result.score = score;
    ++s.level;
    if (s.level <= LevelCount) {
        s.targetNo = 1;
        result.kind = Expiry::Kind::LevelDone;
        m_phase = Phase::LevelDone;
        return result;
    }

    int total = s.finalScore;
    for (int level = 1; level <= LevelCount; ++level)
        total += s.levelScore[level];
    // The sum is capped at the largest qint16 value instead of wrapping.
    s.finalScore = static_cast<qint16>(std::min(total, 32767));
    result.kind = Expiry::Kind::Won;
    m_phase = Phase::Won;
    return result;
}

bool Game::Continue()
{
    if (m_phase != Phase::LevelDone)
        return false;
    m_phase = Phase::Quiet;
    return true;
}

bool Game::EndQuiet()
{
    if (m_phase != Phase::Quiet)
        return false;
    // This is reached after Continue or after Resume. Either way, a fresh target is drawn for the
    // current level and targetNo.
    ClearGrid();
    SetGrid();
    m_phase = Phase::Playing;
    return true;
}

bool Game::Suspend()
{
    if (m_phase != Phase::Playing && m_phase != Phase::Quiet)
        return false;
    // Clearing both grids drops the target and its hits. The level and targetNo stay as they were.
    ClearGrid();
    m_phase = Phase::Suspended;
    return true;
}

bool Game::Resume()
{
    if (m_phase != Phase::Suspended)
        return false;
    m_phase = Phase::Quiet;
    return true;
}

PauseStep Game::ApplyPauseInput(PauseInput input)
{
    // PauseStepFor only picks steps that are valid in the current phase, so the results of Suspend
    // and Resume are not needed.
    const PauseStep step = PauseStepFor(m_phase, input);
    if (step == PauseStep::Suspend)
        Suspend();
    else if (step == PauseStep::Resume)
        Resume();
    return step;
}

bool Game::Repeat()
{
    if (m_phase != Phase::Failed)
        return false;
    m_phase = Phase::Ready;
    return true;
}

void Game::Load(Difficulty difficulty, qint16 levels, const std::array<qint16, LevelCount + 1> &tries,
                const std::array<qint16, LevelCount + 1> &levelScore)
{
    ClearLevelResults();
    ClearGrid();
    for (int level = 1; level <= levels && level <= LevelCount; ++level) {
        m_state.tries[level] = tries[level];
        m_state.levelScore[level] = levelScore[level];
    }
    m_state.restartLevel = static_cast<qint16>(levels + 1);
    m_state.level = m_state.restartLevel;
    // ChooseDifficulty is called last, so a load always ends in Ready, whatever phase the game was
    // in.
    ChooseDifficulty(difficulty);
}

void Game::FinalScoreTaken()
{
    m_state.finalScore = 0;
}

} // namespace zuppix
