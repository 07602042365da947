// Earned when no piece the solution does not need was placed.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class NoUnnecessaryPiecesAchievement : public Achievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
