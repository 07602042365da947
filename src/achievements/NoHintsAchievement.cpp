/*
 * Passes only when the active puzzle's hint record is blank in all five fields checked; having no
 * active puzzle fails.
 */
#include "achievements/NoHintsAchievement.h"

#include "persistence/TolvennsPuzzleGameSave.h"

namespace Velmora::Achievements {

bool NoHintsAchievement::RequirementsMet() const {
  const auto puzzle = ActivePuzzleState();
  if (!puzzle) return false;
  const HintsState& hints = OrFresh(puzzle->hintsState);
  // A negative clue count passes just like zero.
  return !hints.completionHintPurchased && hints.numCluesPurchased <= 0 && hints.removedPieceIds.empty() &&
         hints.textHintPieceIds.empty() && hints.verifiedIds.empty();
}

}  // namespace Velmora::Achievements
