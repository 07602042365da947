// Turns earned achievements into a platform report, an Unlocked status in the save, a banner and a
// save once no unlock is pending. Owns IUnlockAchievements and IAchievement on the bus.
#pragma once

#include <memory>

#include "achievements/Achievement.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"
#include "persistence/AchievementState.h"
#include "persistence/AchievementStatus.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Achievements {

class AchievementHandler : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<AchievementHandler>& s);

  // Mended: a platform that never answers a report no longer holds the unlock, and every later save
  // of achievements, for ever. After this many seconds of real time the report counts as failed.
  static constexpr float PlatformReportTimeoutInSeconds = 30.0f;

  void Start() override;
  void OnDestroy() override;

  void OnUnlockAchievement(AchievementPtr achievement, bool notifyPlayer);
  void OnUnlockAchievements(AchievementList achievements, bool notifyPlayer);
  // The saved status; Hidden when the save has no entry. Creates nothing.
  AchievementStatus GetAchievementStatus(AchievementPtr achievement);
  // The saved entry (ids compared ignoring letter case), else a new Hidden one appended to the save.
  // Nothing when there is no active save record.
  AchievementState* CreateOrGetAchievementState(const Achievement& achievement);
  void TriggerSaveIfNoActiveAchievements();

  // The pending unlocks, in the order their routines started.
  const AchievementList& activeAchievements() const { return _activeAchievements; }

  static bool SameId(const std::string& a, const std::string& b);

 private:
  Host::Routine UnlockAchievement(AchievementPtr achievement, bool notifyPlayer);
  AchievementState* FindAchievementState(const Achievement& achievement) const;

  AchievementList _activeAchievements;
  bool registered_ = false;
};

}  // namespace Velmora::Achievements
