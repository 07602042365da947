/*
 * Compares the active puzzle's removal count with zero, and fails when there is no active puzzle.
 */
#include "achievements/NoRemovalsAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool NoRemovalsAchievement::RequirementsMet() const {
  const auto puzzle = ActivePuzzleState();
  return puzzle && OrFresh(puzzle->stats).numRemovals == 0;
}

}  // namespace Velmora::Achievements
