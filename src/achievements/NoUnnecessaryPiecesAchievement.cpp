/*
 * Needs an active puzzle whose unnecessaryPiecePlaced flag is unset; having no puzzle means not
 * earned.
 */
#include "achievements/NoUnnecessaryPiecesAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool NoUnnecessaryPiecesAchievement::RequirementsMet() const {
  const auto puzzle = ActivePuzzleState();
  return puzzle && !puzzle->unnecessaryPiecePlaced;
}

}  // namespace Velmora::Achievements
