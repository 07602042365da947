// The achievement components as a scene authors them: references, durations and the timer's asset.
#include <gtest/gtest.h>

#include "achievements/AchievementNotifier.h"
#include "achievements/InactiveAchievementTimer.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "src/achievements/AchievementsFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Achievements;

// The base fixture has already built a handler and a banner recorder. The constructor takes both
// away so that the components authored in the scene answer instead.
class AchievementSceneTest : public Testing::AchievementsFixture {
 protected:
  AchievementSceneTest() {
    // This scene brings its own handler and notifier.
    world->DestroyImmediate(handler->gameObject());
    // The base registered its recorder under this key. While that stays in place the unlock would
    // go to the recorder, not to the scene's notifier.
    GrandCentralDispatch::DeregisterCommand<INotifyAchievementUnlocked, AchievementPtr>();
  }
};

TEST_F(AchievementSceneTest, AuthoredBannerAndTimerWork) {
  // Additive loading keeps the persistence manager made by the fixture, which States() reads
  // through below.
  auto op = world->LoadSceneAsync("Achievements", Host::LoadSceneMode::Additive);
  Frame();
  ASSERT_TRUE(op->isDone() && !op->failed());
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  auto* notifier = world->Find("Notifier")->GetComponent<AchievementNotifier>();
  auto* timer = world->Find("Idle")->GetComponent<InactiveAchievementTimer>();
  ASSERT_TRUE(notifier && timer);
  EXPECT_FLOAT_EQ(notifier->holdDuration, 1.5f);
  ASSERT_TRUE(timer->achievementToUnlock);
  EXPECT_EQ(timer->achievementToUnlock->id, "velmora.plain");

  timer->OnGameStateEvent(GameState::Start);
  // At 60 frames a second this is 185 frames, about 3.08 s; the five extra frames leave a margin
  // over three seconds.
  Frames(3 * 60 + 5);
  ASSERT_EQ(notifier->queue().size(), 1u);
  EXPECT_EQ(world->Find("Banner/Title")->GetComponent<Host::Text>()->text, "Plain");
  // 20 frames are about 0.33 s, beyond the slide but well inside the 1.5 s hold, so the banner
  // stands still while its position is read.
  Frames(20);  // past the 0.25 s slide
  EXPECT_NEAR(world->Find("Banner")->GetComponent<Host::RectTransform>()->anchoredPosition().x, -240, 1e-2);
  EXPECT_EQ(States().size(), 1u);
  EXPECT_EQ(States()[0].status, AchievementStatus::Unlocked);
}

}  // namespace
