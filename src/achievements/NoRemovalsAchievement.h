// Earned when no piece was taken off the board during the puzzle.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class NoRemovalsAchievement : public Achievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
