/*
 * Counts cutscene time since the last restart and sends an unlock command when the count reaches
 * the required time. Awake decides once whether the timer takes part at all: without an
 * achievement, or with one already unlocked, it registers no listeners. After that, game state
 * broadcasts start and stop a single counting routine, and each Continue click starts it afresh.
 * checkForAchievementUnlock records that the listeners are registered, which OnDestroy needs to
 * know.
 */
#include "achievements/InactiveAchievementTimer.h"

#include "achievements/AchievementFieldCodec.h"
#include "achievements/AchievementsKeys.h"
#include "dialogue/DialogueKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"
#include "persistence/AchievementStatus.h"

namespace Velmora::Cutscene {
// Used here only as the key of the game state broadcast, so a declaration is enough.
class CutsceneEngine;
}

HOST_REGISTER_COMPONENT(Velmora::Achievements::InactiveAchievementTimer)

namespace Velmora::Achievements {

void InactiveAchievementTimer::Describe(Host::ComponentSchema<InactiveAchievementTimer>& s) {
  s.Field("timeRequiredInSeconds", &InactiveAchievementTimer::timeRequiredInSeconds);
  s.Field("achievementToUnlock", &InactiveAchievementTimer::achievementToUnlock);
}

namespace {
using StateListener = Host::Delegate<void(GameState)>;
using ContinueListener = Host::Delegate<void()>;
}  // namespace

void InactiveAchievementTimer::Awake() {
  if (!achievementToUnlock) {
    Host::Log::WarningFormat("{0} has no achievement to unlock; it stays idle.", name());
    return;
  }
  // Mended: without a running handler the request would throw while the scene loads; the timer then
  // listens anyway and its unlock goes to whichever handler is registered by then.
  if (GrandCentralDispatch::IsRequestRegistered<IAchievement, AchievementPtr, AchievementStatus>()) {
    // A status other than Unlocked, such as the Hidden given for an achievement the save does not
    // list, lets the timer go on to listen.
    if (GrandCentralDispatch::Request<IAchievement, AchievementPtr, AchievementStatus>(achievementToUnlock) ==
        AchievementStatus::Unlocked)
      return;
  } else {
    Host::Log::WarningFormat("No achievement handler is running while {0} wakes.", name());
  }
  checkForAchievementUnlock = true;
  GrandCentralDispatch::RegisterBroadcastListener<Cutscene::CutsceneEngine, GameState>(
      StateListener(this, &InactiveAchievementTimer::OnGameStateEvent));
  GrandCentralDispatch::RegisterBroadcastListener<Dialogue::IContinueButtonClicked>(
      ContinueListener(this, &InactiveAchievementTimer::ResetTimer));
}

void InactiveAchievementTimer::OnDestroy() {
  // False when Awake returned early, in which case there are no listeners to remove.
  if (!checkForAchievementUnlock) return;
  // The delegates are built from the same object and methods as in Awake, so that they name the
  // listeners registered there.
  GrandCentralDispatch::DeregisterBroadcastListener<Cutscene::CutsceneEngine, GameState>(
      StateListener(this, &InactiveAchievementTimer::OnGameStateEvent));
  GrandCentralDispatch::DeregisterBroadcastListener<Dialogue::IContinueButtonClicked>(
      ContinueListener(this, &InactiveAchievementTimer::ResetTimer));
  checkForAchievementUnlock = false;
}

void InactiveAchievementTimer::OnGameStateEvent(GameState state) {
  switch (state) {
    case GameState::Start:
    case GameState::Resume:
      // With 60 s required, a Resume at 25 s starts a count, while one after the count reached
      // 60.2 s does nothing. With 0 required the test fails from the outset, and only a Continue
      // click starts a count.
      if (timeTrackedInSeconds < timeRequiredInSeconds) StartTracking();
      break;
    case GameState::Pause:
      StopTracking();
      break;
    default:
      break;
  }
}

// Unlike Start and Resume, a click restarts the count without comparing the time tracked so far
// with the required time.
void InactiveAchievementTimer::ResetTimer() { StartTracking(); }

void InactiveAchievementTimer::StartTracking() {
  // Mended: a second Start or Resume without a Pause between them would leave the first count
  // running beside the new one, and both would unlock.
  StopTracking();
  _trackingRoutine = StartCoroutine(TrackTime());
}

void InactiveAchievementTimer::StopTracking() {
  if (_trackingRoutine) StopCoroutine(_trackingRoutine);
  // Cleared so that IsTracking reports false and a second stop finds nothing to do.
  _trackingRoutine = {};
}

Host::Routine InactiveAchievementTimer::TrackTime() {
  co_yield nullptr;
  // The count restarts here, one yield after the routine began, so a Resume after a Pause also
  // counts from zero. Until this line runs, timeTrackedInSeconds still holds the previous count.
  timeTrackedInSeconds = 0;
  while (true) {
    // Tested before the frame's time is added, so the unlock comes one frame after the sum passes
    // the limit. With 1 s required and 0.4 s frames the sums are 0.4, 0.8 and 1.2, and the fourth
    // pass unlocks.
    if (timeTrackedInSeconds >= timeRequiredInSeconds) {
      GrandCentralDispatch::Command<IUnlockAchievements, AchievementPtr, bool>(achievementToUnlock, true);
      co_return;
    }
    timeTrackedInSeconds += Host::Time::deltaTime();
    co_yield nullptr;
  }
}

}  // namespace Velmora::Achievements
