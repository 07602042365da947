#include "achievements/AchievementAchievement.h"

#include "achievements/AchievementsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "persistence/AchievementStatus.h"

namespace Velmora::Achievements {

bool AchievementAchievement::RequirementsMet() const {
  if (prerequisiteAchievements.empty()) return true;
  // Mended: asking with no handler on the bus would throw out of the sender's unlock step.
  if (!GrandCentralDispatch::IsRequestRegistered<IAchievement, AchievementPtr, AchievementStatus>()) {
    Host::Log::WarningFormat("No achievement handler to ask about the prerequisites of {0}.", id);
    return false;
  }
  for (const AchievementPtr& prerequisite : prerequisiteAchievements) {
    if (!prerequisite) continue;  // an unset reference in the asset asks for nothing
    if (GrandCentralDispatch::Request<IAchievement, AchievementPtr, AchievementStatus>(prerequisite) !=
        AchievementStatus::Unlocked)
      return false;
  }
  return true;
}

}  // namespace Velmora::Achievements
