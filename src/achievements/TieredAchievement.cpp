/*
 * Answers yes unconditionally and, as a side effect, sends the lower tiers for unlocking, so each
 * query repeats the command.
 */
#include "achievements/TieredAchievement.h"

#include "achievements/AchievementsKeys.h"
#include "framework/GrandCentralDispatch.h"

namespace Velmora::Achievements {

bool TieredAchievement::RequirementsMet() const {
  UnlockLowerTiers();
  return true;
}

// TieredSpeedAchievement calls this too, after its time check passes.
void TieredAchievement::UnlockLowerTiers() const {
  if (lowerTierAchievements.empty()) return;
  GrandCentralDispatch::Command<IUnlockAchievements, AchievementList, bool>(lowerTierAchievements, false);
}

}  // namespace Velmora::Achievements
