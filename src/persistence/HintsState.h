// The hints taken in the puzzle being played; lists of piece keys.
#pragma once

#include <vector>

namespace Velmora {

struct HintsState {
  std::vector<int> textHintPieceIds;
  std::vector<int> verifiedIds;
  int numCluesPurchased = 0;
  std::vector<int> removedPieceIds;
  bool completionHintPurchased = false;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("textHintPieceIds", self.textHintPieceIds);
    visit("verifiedIds", self.verifiedIds);
    visit("numCluesPurchased", self.numCluesPurchased);
    visit("removedPieceIds", self.removedPieceIds);
    visit("completionHintPurchased", self.completionHintPurchased);
  }
};

}  // namespace Velmora
