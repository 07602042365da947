// Earned when the puzzle was solved without any hint: no clue, completion, removal, text hint or check.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class NoHintsAchievement : public Achievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
