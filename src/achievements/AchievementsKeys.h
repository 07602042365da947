// Bus markers of achievement unlocking and the banner. Empty types, used only as message keys.
#pragma once

namespace Velmora::Achievements {

// Command<IUnlockAchievements, AchievementPtr, bool notifyPlayer> and
// Command<IUnlockAchievements, AchievementList, bool notifyPlayer>: report, mark Unlocked and save
// (achievement handler). Rules are not asked again: the sender asked them.
struct IUnlockAchievements {};

// Request<IAchievement, AchievementPtr, AchievementStatus>: the saved status, Hidden when the save has
// no entry (achievement handler).
struct IAchievement {};

// Command<INotifyAchievementUnlocked, AchievementPtr>: show the unlock banner (achievement notifier).
struct INotifyAchievementUnlocked {};

}  // namespace Velmora::Achievements
