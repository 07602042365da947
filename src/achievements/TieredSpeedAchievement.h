// Earned when the story's total play time is under the limit; only then its lower tiers unlock too.
#pragma once

#include "achievements/TieredAchievement.h"

namespace Velmora::Achievements {

class TieredSpeedAchievement : public TieredAchievement {
 public:
  float timeInMinutes = 0;

  // Strictly under timeInMinutes x 60 seconds of currentTotalPlayTimeInSeconds.
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
