// The player's achievement as a platform reports it, and the platform's description of one.
#pragma once

#include <string>

namespace Velmora {

struct PlatformAchievement {
  std::string identifier;  // the authored global id
  double percentComplete = 0;
  bool completed = false;
};

struct PlatformAchievementDescription {
  std::string identifier;
  std::string title;
};

}  // namespace Velmora
