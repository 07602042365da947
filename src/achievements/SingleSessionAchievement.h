// Earned when the story so far was played in one session.
#pragma once

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class SingleSessionAchievement : public Achievement {
 public:
  bool RequirementsMet() const override;
};

}  // namespace Velmora::Achievements
