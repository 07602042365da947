// Earned once every prerequisite achievement is Unlocked in the save.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class AchievementAchievement : public Achievement {
 public:
  AchievementList prerequisiteAchievements;

  // Statuses come from the bus (IAchievement): one sent in the same batch, or still waiting for the
  // platform, is not yet Unlocked. Without a handler on the bus nothing counts as Unlocked (logged).
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
