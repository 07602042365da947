// Ids of the awareness items the win screens have unlocked.
#pragma once

#include <string>
#include <vector>

namespace Velmora {

struct UnlocksState {
  std::vector<std::string> unlockedBonusItemIDs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("unlockedBonusItemIDs", self.unlockedBonusItemIDs);
  }
};

}  // namespace Velmora
