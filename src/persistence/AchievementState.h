// One achievement's saved status, by the achievement's id.
#pragma once

#include <string>

#include "persistence/AchievementStatus.h"

namespace Velmora {

struct AchievementState {
  std::string achievementId;
  AchievementStatus status = AchievementStatus::Hidden;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("achievementId", self.achievementId);
    visit("status", self.status);
  }
};

}  // namespace Velmora
