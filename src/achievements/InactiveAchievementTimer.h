// In a cutscene scene: unlocks one achievement once the player has left the dialogue's Continue button
// alone for a set time of un-paused cutscene time.
#pragma once

#include "achievements/Achievement.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"
#include "framework/GameState.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Achievements {

class InactiveAchievementTimer : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<InactiveAchievementTimer>& s);

  float timeRequiredInSeconds = 0;  // authored
  AchievementPtr achievementToUnlock;  // authored
  float timeTrackedInSeconds = 0;

  void Awake() override;
  void OnDestroy() override;

  // Start and Resume start tracking (until the time was reached once), Pause stops it.
  void OnGameStateEvent(GameState state);
  // The Continue button was pressed: tracking starts again from zero.
  void ResetTimer();

  bool IsListening() const { return checkForAchievementUnlock; }
  bool IsTracking() const { return static_cast<bool>(_trackingRoutine); }

 private:
  Host::Routine TrackTime();
  void StartTracking();
  void StopTracking();

  Host::RoutineHandle _trackingRoutine;
  bool checkForAchievementUnlock = false;
};

}  // namespace Velmora::Achievements
