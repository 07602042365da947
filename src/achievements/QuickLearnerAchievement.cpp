/*
 * Adds a tutorial condition in front of the inherited hint check.
 */
#include "achievements/QuickLearnerAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool QuickLearnerAchievement::RequirementsMet() const {
  const auto puzzle = ActivePuzzleState();
  if (!puzzle || OrFresh(puzzle->tutorialPuzzleState).hintsUsedInPart1) return false;
  // Without the class name this call would re-enter this override endlessly.
  return NoHintsAchievement::RequirementsMet();
}

}  // namespace Velmora::Achievements
