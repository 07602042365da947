/*
 * Fills the configured title with the offered and total clue counts and tells when the item is
 * sold out, asking HintClues on each call.
 */
#include "hintmode/ExtraClueHintItemController.h"

#include "host/core/Format.h"
#include "puzzle/HintClues.h"

namespace Velmora::Puzzle::Hints {

std::string ExtraClueHintItemController::GetTitle() const {
  return Host::Format(HintItemDef().title, HintClues::Offered(CurrentHintsState(), CurrentPuzzle()), HintClues::Total(CurrentPuzzle()));
}

bool ExtraClueHintItemController::IsSoldOut() const { return HintClues::SoldOut(CurrentHintsState(), CurrentPuzzle()); }

}  // namespace Velmora::Puzzle::Hints
