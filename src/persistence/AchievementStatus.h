// The saved status of an achievement.
#pragma once

namespace Velmora {

enum class AchievementStatus { Hidden = 0, Revealed = 1, Unlocked = 2 };

inline const char* ToText(AchievementStatus status) {
  switch (status) {
    case AchievementStatus::Hidden: return "Hidden";
    case AchievementStatus::Revealed: return "Revealed";
    case AchievementStatus::Unlocked: return "Unlocked";
  }
  return "?";
}

}  // namespace Velmora
