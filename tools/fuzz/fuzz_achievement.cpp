// Authored achievements, with the shipped ones their lists name (and themselves, which is refused):
// a list never holds an empty entry and no achievement reaches itself.
// Seeds: assets/Achievements tests/fixtures/Achievements
#include <set>

#include "FuzzSupport.h"
#include "achievements/AchievementAchievement.h"
#include "achievements/AchievementLoader.h"
#include "achievements/TieredAchievement.h"

namespace {

using Velmora::Achievements::Achievement;

void Walk(const Achievement* achievement, std::set<const Achievement*>& path) {
  if (!achievement) __builtin_trap();
  if (!path.insert(achievement).second) __builtin_trap();  // a cycle
  if (const auto* tiered = dynamic_cast<const Velmora::Achievements::TieredAchievement*>(achievement))
    for (const auto& lower : tiered->lowerTierAchievements) Walk(lower.get(), path);
  if (const auto* meta = dynamic_cast<const Velmora::Achievements::AchievementAchievement*>(achievement))
    for (const auto& prerequisite : meta->prerequisiteAchievements) Walk(prerequisite.get(), path);
  path.erase(achievement);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Achievements/Fuzz", data, size);
  const auto achievement = Velmora::Achievements::AchievementLoader::Load("Achievements/Fuzz");
  if (!achievement) return 0;
  if (achievement->id.empty()) __builtin_trap();
  std::set<const Achievement*> path;
  Walk(achievement.get(), path);
  return 0;
}
