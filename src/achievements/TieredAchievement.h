// Always earned; asking it unlocks its lower tiers first, silently and without asking their rules.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class TieredAchievement : public Achievement {
 public:
  AchievementList lowerTierAchievements;

  bool RequirementsMet() const override;
  // One IUnlockAchievements command with the whole list, notification off; an empty list sends nothing.
  void UnlockLowerTiers() const;
};

}  // namespace Velmora::Achievements
