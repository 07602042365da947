// Earned when neither the tutorial's first part nor the puzzle used a hint.
#pragma once

#include "achievements/NoHintsAchievement.h"

namespace Velmora::Achievements {

class QuickLearnerAchievement : public NoHintsAchievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
