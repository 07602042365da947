// The turning clip: looping, playing once, and starting by itself.
#include <gtest/gtest.h>

#include "host/animation/Animation.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class AnimationTest : public Testing::WorldFixture {
 protected:
  // The clip turns from 0 to 90 degrees in one second, so the expected angle is 90 times the
  // seconds played. The fields are set after AddComponent, so playAutomatically must still count
  // when set then.
  Host::Animation* Make(bool loop, bool automatically = false) {
    auto* animation = world->CreateObject("Rays")->AddComponent<Host::Animation>();
    animation->rotationFrom = 0;
    animation->rotationTo = 90;
    animation->clipLength = 1;
    animation->loop = loop;
    animation->playAutomatically = automatically;
    return animation;
  }
  float Angle(Host::Animation* a) const { return a->transform().localEulerAngles().z; }
};

TEST_F(AnimationTest, LoopingClipTurnsAndStartsOver) {
  auto* animation = Make(true);
  Frames(5);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_NEAR(Angle(animation), 0, 1e-3f);
  animation->Play();
  // 30 frames are half a second, hence 45 degrees.
  Frames(30);
  EXPECT_NEAR(Angle(animation), 45, 0.5f);
  Frames(45);  // 1.25 s in: a quarter into the second pass
  EXPECT_NEAR(Angle(animation), 22.5f, 0.5f);
  EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(AnimationTest, ClipPlayedOnceHoldsItsLastAngle) {
  auto* animation = Make(false, true);
  // 1.5 s, well past the clip's end: the angle must stay at 90 and not return to 0.
  Frames(90);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_NEAR(Angle(animation), 90, 1e-3f);
}

}  // namespace
