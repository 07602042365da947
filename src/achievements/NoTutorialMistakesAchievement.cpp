/*
 * Reads a single flag from the active puzzle's tutorial state; without an active puzzle the
 * achievement is refused.
 */
#include "achievements/NoTutorialMistakesAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool NoTutorialMistakesAchievement::RequirementsMet() const {
  const auto puzzle = ActivePuzzleState();
  return puzzle && !OrFresh(puzzle->tutorialPuzzleState).madeMistakeInPart1;
}

}  // namespace Velmora::Achievements
