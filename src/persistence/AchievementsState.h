// The saved statuses of the achievements the handler has touched.
#pragma once

#include <vector>

#include "persistence/AchievementState.h"

namespace Velmora {

struct AchievementsState {
  std::vector<AchievementState> achievementStates;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("achievementStates", self.achievementStates);
  }
};

}  // namespace Velmora
