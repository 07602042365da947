#include "hintmode/ExtraClueHintItemController.h"

#include <algorithm>

#include "host/core/Format.h"
#include "persistence/HintsState.h"
#include "puzzle/PuzzleStoryElement.h"

namespace Velmora::Puzzle::Hints {

int ExtraClueHintItemController::NumHintClues() const {
  const PuzzleStoryElement* puzzle = CurrentPuzzle();
  return puzzle ? static_cast<int>(puzzle->hintClues.size()) : 0;
}

int ExtraClueHintItemController::NumCluesPurchased() const {
  const HintsState* hints = CurrentHintsState();
  return hints ? hints->numCluesPurchased : 0;
}

std::string ExtraClueHintItemController::GetTitle() const {
  const int total = NumHintClues();
  return Host::Format(HintItemDef().title, std::min(NumCluesPurchased() + 1, total), total);
}

bool ExtraClueHintItemController::IsSoldOut() const { return NumCluesPurchased() >= NumHintClues(); }

}  // namespace Velmora::Puzzle::Hints
