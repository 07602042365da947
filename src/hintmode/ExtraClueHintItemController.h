// The hint window's extra-clue item: reveals the puzzle's next hint clue. Sold out once every hint
// clue of the puzzle is bought (at once for a puzzle without any); its title counts the clue being
// offered and never past the number of hint clues ("Clue {0} of {1}": 1 of 3 at first, 3 of 3 at the end).
#pragma once

#include "hintmode/HintPurchaseItemController.h"

namespace Velmora::Puzzle::Hints {

class ExtraClueHintItemController : public HintPurchaseItemController {
 public:
  std::string GetTitle() const override;
  bool IsSoldOut() const override;
};

}  // namespace Velmora::Puzzle::Hints
