// A story element played as a cutscene.
#pragma once

#include "achievements/Achievement.h"
#include "story/StoryElement.h"

namespace Velmora::Cutscene {

class Cutscene : public Story::StoryElement {
 public:
  // Asked when the cutscene ends; those whose rule holds are unlocked.
  Achievements::AchievementList achievements;
};

}  // namespace Velmora::Cutscene
