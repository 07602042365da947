// Hint offers, the new game's token value, and the (unread) texts of the extra-clue offer.
#pragma once

#include <string>

#include "ui/config/HintItemDef.h"

namespace Velmora::UI {

struct HintConfigs {
  int numStartingButterflyTokens = 0;
  HintItemDef puzzlePieceHint;
  HintItemDef verifyPuzzlePiece;
  HintItemDef checkSolution;
  HintItemDef clueHint;
  HintItemDef removeExtraneous;
  HintItemDef checkAreaPuzzle52;
};

struct ClueConfigs {
  std::string ClueHintTitleFormat;
  std::string ClueHintDescription1ofX;
  std::string ClueHintDescriptionNofX;
  std::string ClueHintDescriptionXofX;
  std::string ClueHintDescriptionAllPurchased;
};

}  // namespace Velmora::UI
