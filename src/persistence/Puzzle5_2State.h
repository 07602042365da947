// The guard puzzle's saved marks and unlocked number hints.
#pragma once

#include <vector>

#include "persistence/GuardFlagSaveState.h"

namespace Velmora {

struct Puzzle5_2State {
  std::vector<GuardFlagSaveState> guardFlagStates;  // one per flag of the playing set, in its order
  std::vector<int> guardNumberHintIds;  // packed cell ids (x << 16 | y) of numbers whose hint is unlocked

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("guardFlagStates", self.guardFlagStates);
    visit("guardNumberHintIds", self.guardNumberHintIds);
  }
};

}  // namespace Velmora
