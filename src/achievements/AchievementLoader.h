// Reads authored achievements from JSON resources ("Achievements/Speed30" -> assets/Achievements/
// Speed30.json). One shared object per path for the whole run, so a tier named by two assets is one
// achievement.
//
//   {"kind": "TieredSpeedAchievement", "id": "com.example.speed30", "displayName": "Speedy",
//    "timeInMinutes": 30, "lowerTierAchievements": ["Achievements/Speed60"]}
//
// "kind" is one of the nine kind names (absent: the plain Achievement). Lists of other achievements
// ("prerequisiteAchievements", "lowerTierAchievements") hold resource paths.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "achievements/Achievement.h"

namespace Velmora::Achievements {

class AchievementLoader {
 public:
  // Nothing, with the reason logged, for a missing or broken file, an unknown kind or an empty id. A
  // reference that is broken, or leads back to an asset still being read, is dropped (logged).
  static AchievementPtr Load(const std::string& path);
  // Each path of a JSON array; broken entries are dropped (logged), so the list holds no empty element.
  static AchievementList LoadList(const nlohmann::json& paths, const std::string& where);
  // The paths a story element lists (PuzzleStoryElement::achievements, Cutscene::achievements).
  static AchievementList LoadList(const std::vector<std::string>& paths, const std::string& where);
};

}  // namespace Velmora::Achievements
