/*
 * Copies a saved game's completed levels into a game state, zeroing the levels after them, and
 * resumes play at the first unfinished level.
 */
#include "storage/SavedGame.h"

namespace zuppix {

void SavedGame::applyTo(GameState &state) const
{
    for (int level = 1; level <= LevelCount; ++level) {
        state.tries[level] = level <= levels ? tries[level] : 0;
        state.levelScore[level] = level <= levels ? levelScore[level] : 0;
    }
    state.restartLevel = static_cast<qint16>(levels + 1);
    state.level = state.restartLevel;
}

} // namespace zuppix
