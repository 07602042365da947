// Earned when the tutorial's first part was played without a mistake.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class NoTutorialMistakesAchievement : public Achievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
