// The skeletal-animation stand-in: a body's track 0 (animations, looping, the empty animation with
// its mix), time scale, alpha, skins and the renderer switch, as the sprite and label show them; and
// skeleton files that are refused whole.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/resources/Resources.h"
#include "host/skeleton/SkeletonAnimation.h"
#include "host/skeleton/SkeletonData.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"
#include "support/WorldFixture.h"

namespace {

class Skeleton : public Testing::WorldFixture {
 protected:
  Skeleton() {
    world->LoadSceneAsync("SkeletonStage", Host::LoadSceneMode::Additive);
    world->Step(0);
    Host::GameObject* object = world->Find("Walker");
    EXPECT_NE(object, nullptr);
    walker = object->GetComponent<Host::SkeletonAnimation>();
    sprite = object->GetComponent<Host::Sprite>();
    label = object->GetComponentInChildren<Host::TextMesh>(true);
  }

  Host::SkeletonAnimation* walker = nullptr;
  Host::Sprite* sprite = nullptr;
  Host::TextMesh* label = nullptr;
};

// Cutscene actors showed their animation state as text ("Nalweh: wave"): that is a developer's aid
// now, asked for by the scene; otherwise the label keeps the actor's name.
TEST_F(Skeleton, TheLabelKeepsTheActorsNameUnlessTheStateIsAskedFor) {
  walker->labelAnimationState = false;
  label->text = "Walker";
  ASSERT_TRUE(walker->SetAnimation(0, "wave", false));
  Frames(10);
  EXPECT_EQ(label->text, "Walker");
  EXPECT_EQ(walker->Label(), "Walker: wave") << "still known to whoever asks";
}

TEST_F(Skeleton, TheFrameFollowsTheAnimationAndTheLabelNamesIt) {
  ASSERT_TRUE(walker->HasAnimationState());
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_0");
  EXPECT_EQ(label->text, "Walker: idle");
  Frames(36);  // 0.6 s into a 1 s loop of two frames
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_1");
  Frames(30);  // 1.1 s: looped round
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_0");

  ASSERT_TRUE(walker->SetAnimation(0, "wave", false));
  EXPECT_EQ(label->text, "Walker: wave");
  Frames(180);  // past its 2 s: a non-looping animation holds its last frame
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_wave_3");
}

TEST_F(Skeleton, TimeScaleSlowsOrFreezesTheAnimation) {
  walker->timeScale = 0;
  Frames(60);
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_0");
  EXPECT_FLOAT_EQ(walker->TrackTime(), 0);
  walker->timeScale = 0.5f;
  Frames(60);  // 0.5 s of animation
  EXPECT_NEAR(walker->TrackTime(), 0.5f, 1e-4f);
}

TEST_F(Skeleton, TheEmptyAnimationMixesOutToTheSetupPose) {
  ASSERT_TRUE(walker->SetAnimation(0, "wave", true));
  Frames(30);  // 0.5 s: wave frame 1
  ASSERT_TRUE(walker->SetEmptyAnimation(0, 0.5f));
  EXPECT_TRUE(walker->IsEmptyAnimation());
  EXPECT_EQ(walker->CurrentAnimationName(), "");
  EXPECT_FLOAT_EQ(walker->MixDuration(), 0.5f);
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_wave_1") << "the outgoing pose holds while the mix runs";
  Frames(31);
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_0") << "then the setup pose";
  EXPECT_EQ(label->text, "Walker: setup");

  walker->SetAnimation(0, "idle", true);
  walker->ClearTracks();
  EXPECT_TRUE(walker->IsEmptyAnimation());
  EXPECT_EQ(sprite->CurrentSpriteName(), "walker_idle_0");
}

TEST_F(Skeleton, RefusedChangesLeaveTheBodyAsItWas) {
  EXPECT_FALSE(walker->SetAnimation(0, "dance", true)) << "an animation the body lacks";
  EXPECT_FALSE(walker->SetAnimation(1, "wave", true)) << "only track 0 plays";
  EXPECT_FALSE(walker->SetEmptyAnimation(2, 0.2f));
  EXPECT_FALSE(walker->SetSkin("summer"));
  EXPECT_EQ(walker->CurrentAnimationName(), "idle");
  EXPECT_EQ(walker->SkinName(), "default");
  EXPECT_EQ(walker->FindAnimation("dance"), nullptr);
  ASSERT_NE(walker->FindAnimation("wave"), nullptr);
  EXPECT_FLOAT_EQ(walker->FindAnimation("wave")->duration, 2);
}

TEST_F(Skeleton, SkinAlphaAndRendererShowOnTheSprite) {
  ASSERT_TRUE(walker->SetSkin("winter"));
  walker->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(sprite->color.b, 1);
  EXPECT_FLOAT_EQ(sprite->color.r, 128 / 255.0f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
  walker->SetAlpha(3);
  EXPECT_FLOAT_EQ(walker->Alpha(), 1) << "alpha is clamped";
  walker->SetRendererEnabled(false);
  EXPECT_FALSE(sprite->enabled());
  EXPECT_FALSE(label->enabled());
  walker->SetRendererEnabled(true);
  EXPECT_TRUE(sprite->enabled());
}

TEST(SkeletonData, AFileWithAWrongTypeIsRefusedWithTheFieldNamed) {
  Host::Resources::AddRoot(VELMORA_FIXTURES_DIR);
  Host::Log::ClearCaptured();
  EXPECT_EQ(Host::Resources::Load<Host::SkeletonData>("Skeletons/BadDuration"), nullptr);
  const auto lines = Host::Log::Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].text.find("Skeletons/BadDuration"), std::string::npos) << lines[0].text;
  EXPECT_NE(lines[0].text.find("bodies[0].animations[0].duration"), std::string::npos) << lines[0].text;
}

}  // namespace
