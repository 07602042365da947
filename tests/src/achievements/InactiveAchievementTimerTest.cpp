// The idle-time achievement: counts un-paused cutscene time without a Continue press, then unlocks.
#include <gtest/gtest.h>

#include "achievements/InactiveAchievementTimer.h"
#include "dialogue/DialogueKeys.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "src/achievements/AchievementsFixture.h"

namespace Velmora::Cutscene {
// The type serves just as a key for Broadcast, so a declaration is enough and the engine's header
// is not needed.
class CutsceneEngine;
}

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

class InactiveAchievementTimerTest : public Testing::AchievementsFixture {
 protected:
  // Wakes with its fields set, as a scene would build it.
  InactiveAchievementTimer* MakeTimer(float seconds) {
    Host::GameObject* object = world->CreateObject("Idle");
    // On an inactive object the new component does not wake yet. It wakes at SetActive(true), by
    // which time the time and the achievement are set; waking reads the achievement to decide
    // whether to listen at all.
    object->SetActive(false);
    auto* timer = object->AddComponent<InactiveAchievementTimer>();
    timer->timeRequiredInSeconds = seconds;
    timer->achievementToUnlock = idle;
    object->SetActive(true);
    return timer;
  }
  static void Engine(GameState state) { GrandCentralDispatch::Broadcast<Cutscene::CutsceneEngine, GameState>(state); }
  static void Continue() { GrandCentralDispatch::Broadcast<Dialogue::IContinueButtonClicked>(); }
  // Steps of 0.1 s; adding 0.5 rounds to the nearest count instead of cutting off a float that
  // lands just below. 1.5 s gives 15.5, cut to 15 frames.
  void Seconds(float seconds) { world->StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

  AchievementPtr idle = Make("idle");
};

TEST_F(InactiveAchievementTimerTest, UnlocksAfterTheTimeWithoutContinue) {
  auto* timer = MakeTimer(2.0f);
  EXPECT_TRUE(timer->IsListening());
  Engine(GameState::Start);
  // 1.5 s is short of the 2 s needed; the next second brings the total to 2.5 s and crosses it.
  Seconds(1.5f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Hidden);
  Seconds(1.0f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Unlocked);
  EXPECT_EQ(banners, (std::vector<std::string>{"idle"}));
  EXPECT_FALSE(timer->IsTracking());
}

TEST_F(InactiveAchievementTimerTest, ContinueAndPauseStartTheCountAgain) {
  auto* timer = MakeTimer(2.0f);
  Engine(GameState::Start);
  Seconds(1.5f);
  // Without a restart the two stretches would add up to 3 s and unlock.
  Continue();
  Seconds(1.5f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Hidden) << "Continue restarts the count";
  Engine(GameState::Pause);
  EXPECT_FALSE(timer->IsTracking());
  Seconds(5.0f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Hidden) << "paused time does not count";
  Engine(GameState::Resume);
  Seconds(1.5f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Hidden) << "a resume counts from zero";
  // Stop must neither halt nor reset the count: 1.5 s since the resume plus 1 s makes 2.5 s. A
  // reset would leave 1 s and the achievement still hidden.
  Engine(GameState::Stop);
  Seconds(1.0f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Unlocked) << "other states are ignored";
}

TEST_F(InactiveAchievementTimerTest, RepeatedStartsUnlockOnce) {
  MakeTimer(1.0f);
  Engine(GameState::Start);
  Seconds(0.5f);
  // Arrives while the first count is half done. If it started a second count beside the first,
  // there would be two banners or two saves.
  Engine(GameState::Resume);
  Seconds(3.0f);
  EXPECT_EQ(banners.size(), 1u);
  EXPECT_EQ(service->saves, 1);
}

TEST_F(InactiveAchievementTimerTest, AlreadyUnlockedRegistersNothing) {
  // Upper case against the timer's "idle": ids are matched without regard to case. The state has
  // to be in the save before the timer wakes, since that is when it is checked.
  States().push_back({"IDLE", AchievementStatus::Unlocked});
  auto* timer = MakeTimer(0.5f);
  EXPECT_FALSE(timer->IsListening());
  Engine(GameState::Start);
  Continue();
  Seconds(2.0f);
  EXPECT_FALSE(timer->IsTracking());
  EXPECT_EQ(service->saves, 0);
}

TEST_F(InactiveAchievementTimerTest, WakingBeforeTheHandlerDoesNotFail) {
  // With the handler gone nobody answers the status request. The timer must then treat the
  // achievement as still locked and listen, and log the problem under its object's name.
  world->DestroyImmediate(handler->gameObject());
  auto* timer = MakeTimer(0.5f);
  EXPECT_TRUE(timer->IsListening());
  EXPECT_TRUE(Host::Log::Contains("No achievement handler is running while Idle wakes."));
}

TEST_F(InactiveAchievementTimerTest, DestroyedTimerStopsListening) {
  auto* timer = MakeTimer(0.5f);
  // The pointer is dead from here on, so the test looks at the achievement's status instead. The
  // broadcast would reach freed memory if the timer had stayed registered.
  world->DestroyImmediate(timer->gameObject());
  Engine(GameState::Start);
  Seconds(2.0f);
  EXPECT_EQ(StatusOf(idle), AchievementStatus::Hidden);
}

}  // namespace
