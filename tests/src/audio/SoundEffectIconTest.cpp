// Sound icons: found on the bus, shown by type, shaking and growing.
#include <gtest/gtest.h>

#include "audio/SoundEffectIconController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/loop/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora::Audio;
using Velmora::GrandCentralDispatch;

// The icons and their controller come from the SoundIcons scene. Tests command the controller and
// read the outcome from the icon objects, which they look up by scene path.
class SoundEffectIconTest : public Testing::WorldFixture {
 protected:
  // The setup sits here and not in a constructor because the ASSERT macros return from the
  // function they are in. A fatal failure here also keeps the test body from running.
  void SetUp() override {
    auto op = world->LoadSceneAsync("SoundIcons", Host::LoadSceneMode::Single);
    // The load is asynchronous, so a frame has to pass before its result is checked.
    Frame();
    ASSERT_TRUE(op->isDone() && !op->failed());
    ASSERT_TRUE(GrandCentralDispatch::IsRequestRegistered<SoundEffectIconController>());
    controller = GrandCentralDispatch::Request<SoundEffectIconController>();
    ASSERT_NE(controller, nullptr);
  }
  // The found object is dereferenced unchecked, so the path must name an object that the scene
  // holds.
  SoundEffectIcon* Icon(const char* path) { return world->Find(path)->GetComponent<SoundEffectIcon>(); }
  // Rounds to the nearest frame at 60 per second and adds one, so that an animation of exactly
  // that length has finished: 1 s gives 61 frames, 0.45 s gives 28.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f) + 1); }

  SoundEffectIconController* controller = nullptr;
};

TEST_F(SoundEffectIconTest, ShowsTheFirstIconOfTheTypeAndSwitchesItsSpritesOn) {
  controller->ShowSoundEffectIcon(SoundEffectIconType::Bell, Host::Vector3(1, 1, 0), SoundEffectIconAnimationType::Grow,
                                  true, false, false);
  EXPECT_TRUE(Icon("Icons/Bell")->IsShown());
  EXPECT_FALSE(Icon("Icons/Second Bell")->IsShown());
  // The pointer is kept because the last check reads the active flag from the object itself after
  // the icon has been hidden.
  Host::GameObject* bubble = world->Find("Icons/Bell/Bubble");
  ASSERT_NE(bubble, nullptr) << "the bubble sprite is switched on";
  EXPECT_NE(world->Find("Icons/Bell/Symbol"), nullptr) << "the symbol sprite is switched on";
  controller->ShowSoundEffectIcon(SoundEffectIconType::Question, Host::Vector3(), SoundEffectIconAnimationType::Grow,
                                  false, false, false);
  controller->HideSoundEffectIcon(SoundEffectIconType::Gurgle);  // no such icon: nothing
  controller->HideSoundEffectIcon(SoundEffectIconType::Bell);
  EXPECT_FALSE(Icon("Icons/Bell")->IsShown());
  EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(SoundEffectIconTest, SingleGrowEndsEnlargedAndOffsetByTheFlip) {
  controller->ShowSoundEffectIcon(SoundEffectIconType::Bell, Host::Vector3(1, 1, 0), SoundEffectIconAnimationType::Grow,
                                  true, false, false);
  Seconds(1);
  auto& t = Icon("Icons/Bell")->transform();
  // The flip shows in the sign of x: the scale ends at 1.2 on every axis with x negated. The
  // offset is +0.06 in x and y, while the unflipped bell in the restart test ends at -0.06 in x.
  EXPECT_EQ(t.localScale, Host::Vector3(-1.2f, 1.2f, 1.2f)) << t.localScale.ToString();
  EXPECT_EQ(t.position(), Host::Vector3(1.06f, 1.06f, 0)) << t.position().ToString();
}

TEST_F(SoundEffectIconTest, SingleShakeMakesFiveMovesFromTheShownPositionAndStaysAtTheEnd) {
  auto* icon = Icon("Icons/Shock");
  controller->ShowSoundEffectIcon(SoundEffectIconType::Shock, Host::Vector3(2, 0, 0), SoundEffectIconAnimationType::Shake,
                                  false, false, false);
  int restarts = 0;
  // Starts at the shown x, so the first step to the left is not taken for a restart.
  float last = 2;
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    const float x = icon->transform().position().x;
    // Each move runs left from 2 to 1.96, so a rise in x can only be the jump back to the start.
    // The threshold drops rounding noise and is far below the 0.04 of a full jump.
    if (x > last + 1e-4f) ++restarts;  // jumped back to the shown position
    last = x;
  }
  EXPECT_EQ(restarts, 4) << "five moves are four jumps back";
  EXPECT_EQ(icon->transform().position(), Host::Vector3(1.96f, 0, 0)) << icon->transform().position().ToString();
}

TEST_F(SoundEffectIconTest, ShowingAShownIconRestartsFromTheNewPosition) {
  auto* icon = Icon("Icons/Bell");
  controller->ShowSoundEffectIcon(SoundEffectIconType::Bell, Host::Vector3(0, 0, 0), SoundEffectIconAnimationType::Grow,
                                  false, false, true);
  // These 28 frames stop the first animation partway, leaving a changed scale and position for the
  // second call to clear.
  Seconds(0.45f);
  controller->ShowSoundEffectIcon(SoundEffectIconType::Bell, Host::Vector3(5, 5, 0), SoundEffectIconAnimationType::Grow,
                                  false, false, false);
  // No frame runs after the second call, so scale and position must be reset inside the call
  // itself.
  EXPECT_EQ(icon->transform().localScale, Host::Vector3::one());
  EXPECT_EQ(icon->transform().position(), Host::Vector3(5, 5, 0));
  Seconds(1);
  // The end point is measured from (5, 5): x 5 - 0.06 and y 5 + 0.06. Anything left of the first
  // animation, which began at the origin, would pull it elsewhere.
  EXPECT_EQ(icon->transform().position(), Host::Vector3(4.94f, 5.06f, 0)) << icon->transform().position().ToString();
}

TEST_F(SoundEffectIconTest, DestroyedControllerLeavesTheBus) {
  // The destruction is immediate, so the controller has to leave the bus within this call and no
  // frame is needed before the check.
  world->DestroyImmediate(world->Find("Icons"));
  EXPECT_FALSE(GrandCentralDispatch::IsRequestRegistered<SoundEffectIconController>());
}

}  // namespace
