// Image scale highlights, outline highlights and the ambient tween effects.
#include <gtest/gtest.h>

#include "effects/HighlightOutlineEffect.h"
#include "effects/HighlightScaleEffect.h"
#include "effects/PulseAlphaEffect.h"
#include "effects/PlayAnimationTest.h"
#include "effects/SimpleBounceEffect.h"
#include "effects/SimpleScalingEffect.h"
#include "effects/SimpleUIBounceEffect.h"
#include "host/sprites/SpriteAnimator.h"
#include "EffectsTestSupport.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

using namespace Velmora;
using Host::Color;
using Host::Vector3;

namespace {

// Starts effects on objects in a stepped world and reads their scale, alpha, position or outline
// after a counted number of frames. Sixty frames make one second, so most waits are chosen against
// the duration set just before them. The tolerances leave room for the frame in which a tween
// starts.
class HighlightEffectsTest : public Testing::EffectsFixture {
 protected:
  Host::Image* MakeImage() {
    auto* go = world->CreateObject("Image");
    go->AddComponent<Host::RectTransform>();
    return go->AddComponent<Host::Image>();
  }
};

TEST_F(HighlightEffectsTest, HighlightingAgainStartsFromTheRestingScaleAndUnhighlightRestores) {
  Host::Image* image = MakeImage();
  HighlightScaleEffect::HighlightUIImage(*image, Color::red(), 2.0f, 1.0f, -1);
  Frames(40);
  // The image must be well off its resting scale before the second call. If that call took the
  // current scale as its base, the peak would lie above 1.2 x 2 = 2.4 instead of at 2.
  ASSERT_GT(image->transform().localScale.x, 1.2f);
  HighlightScaleEffect::HighlightUIImage(*image, 2.0f, 1.0f, -1);
  Frames(60);
  EXPECT_NEAR(image->transform().localScale.x, 2.0f, 0.01f) << "the pulse tops out at rest x 2, not higher";
  HighlightScaleEffect::HighlightUIImage(*image, Color::red(), 2.0f, 1.0f, -1);
  Frames(20);
  HighlightScaleEffect::UnhighlightUIImage(*image);
  EXPECT_EQ(image->transform().localScale, Vector3(1, 1, 1));
  // The last highlight was red, so white shows that the resting colour came back along with the
  // scale.
  EXPECT_EQ(image->color, Color::white());
  // The highlight is checked under two targets, the image and its transform. A tween left on
  // either could overwrite the restored values in a later frame.
  EXPECT_FALSE(Host::Tweens::IsTweening(image));
  EXPECT_FALSE(Host::Tweens::IsTweening(&image->transform()));
}

TEST_F(HighlightEffectsTest, OutlineHighlightSharesOnePulseAndAddsOutlinesToRenderers) {
  auto* effect = world->CreateObject("Camera")->AddComponent<Host::OutlineEffect>();
  auto* piece = world->CreateObject("Piece");
  auto* child = world->CreateObject("Graphic", &piece->transform());
  child->AddComponent<Host::MeshRenderer>();
  // The renderer sits on the child, so the outline is expected there and not on the object passed
  // in.
  HighlightOutlineEffect::Highlight(*piece, 2);
  auto* outline = child->GetComponent<Host::Outline>();
  ASSERT_TRUE(outline) << "added on the first renderer";
  EXPECT_TRUE(outline->enabled());
  EXPECT_EQ(outline->color, 2);
  // These frames carry the pulse above 1.0, so a value near 0.5 after the next call can only come
  // from a restart.
  Frames(45);
  ASSERT_GT(effect->lineIntensity, 1.0f);
  HighlightOutlineEffect::Highlight(*world->CreateObject("Other"), 0);  // no renderer: only the pulse
  Frame();
  EXPECT_LT(effect->lineIntensity, 0.52f) << "the second highlight restarted the shared pulse at 0.5";

  // The same call is made twice, first on the inactive object, where it changes nothing, then on
  // the active one, where it switches the outline off.
  piece->SetActive(false);
  HighlightOutlineEffect::Unhighlight(*piece);
  EXPECT_TRUE(outline->enabled()) << "an inactive object keeps its outline";
  piece->SetActive(true);
  HighlightOutlineEffect::Unhighlight(*piece);
  EXPECT_FALSE(outline->enabled());
}

TEST_F(HighlightEffectsTest, OutlineEffectIsAddedToTheMainCameraWhenTheSceneHasNone) {
  auto* camera = world->CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  auto* piece = world->CreateObject("Piece");
  piece->AddComponent<Host::MeshRenderer>();
  HighlightOutlineEffect::Highlight(*piece, 1);
  // Nothing in this test adds an OutlineEffect, so one found on the camera must have been added by
  // Highlight.
  auto* effect = camera->GetComponent<Host::OutlineEffect>();
  ASSERT_TRUE(effect);
  EXPECT_TRUE(Host::Tweens::IsTweening(effect));
  EXPECT_EQ(piece->GetComponent<Host::Outline>()->color, 1);
}

TEST_F(HighlightEffectsTest, AlphaPulseOfOneTargetSwingsBetweenTheRange) {
  Host::Sprite* sprite = MakeSprite();
  auto* pulse = world->CreateObject("Pulse")->AddComponent<PulseAlphaEffect>();
  pulse->targetSprite = Host::Handle<Host::Sprite>(sprite);
  pulse->alphaRange = {0.2f, 0.9f};
  // The time for one way, not for there and back: alpha starts at 0.9, reaches 0.2 after 60 frames
  // and is back at 0.9 after 60 more.
  pulse->loopDuration = 1;
  Frame();  // Start
  EXPECT_NEAR(sprite->color.a, 0.9f, 0.02f);
  Frames(60);
  EXPECT_NEAR(sprite->color.a, 0.2f, 0.02f);
  Frames(60);
  EXPECT_NEAR(sprite->color.a, 0.9f, 0.02f);
}

TEST_F(HighlightEffectsTest, MaterialPulseEndsWithItsRendererObject) {
  auto* glowing = world->CreateObject("Glow");
  auto* renderer = glowing->AddComponent<Host::MeshRenderer>();
  auto* pulse = glowing->AddComponent<PulseAlphaEffect>();
  pulse->targetRenderer = Host::Handle<Host::Renderer>(renderer);
  pulse->alphaRange = {0, 1};
  Frames(10);
  EXPECT_LT(renderer->material().color().a, 1.0f);
  world->Destroy(glowing);
  Frames(10);  // the tween must not write to the freed material
  // This counts the tweens of the whole manager, so a pulse that merely stopped writing but stayed
  // alive would fail here.
  EXPECT_EQ(Host::TweenManager::ActiveCount(), 0);
}

TEST_F(HighlightEffectsTest, InterfaceBounceSwingsAroundItsStartingPlace) {
  auto* go = world->CreateObject("Arrow");
  // Placed before the first frame, because the bounce takes the position it finds at its start as
  // the centre of the swing.
  go->transform().localPosition = {10, 20, 0};
  auto* bounce = go->AddComponent<SimpleUIBounceEffect>();
  bounce->displacement = {0, 5, 0};
  bounce->duration = 0.5f;
  // One frame to start and 30 for the 0.5 s: y goes from 20 to 20 + 5 = 25, and the next 30 frames
  // bring it back.
  Frames(31);
  EXPECT_NEAR(go->transform().localPosition.y, 25, 0.2f);
  Frames(30);
  EXPECT_NEAR(go->transform().localPosition.y, 20, 0.2f);
  EXPECT_EQ(go->transform().localPosition.x, 10);
}

TEST_F(HighlightEffectsTest, EndlessBounceAndInBounceScalingComeBack) {
  auto* go = world->CreateObject("Bouncer");
  go->transform().SetPosition({1, 1, 0});
  auto* bounce = go->AddComponent<SimpleBounceEffect>();
  bounce->displacement = {0, 2, 0};
  bounce->duration = 0.5f;
  // The two effects drive different properties, so they can share one object. Over 0.5 s y goes
  // from 1 to 1 + 2 = 3 and the scale from 1 to 2, then both return.
  auto* scaling = go->AddComponent<SimpleScalingEffect>();
  scaling->maxScale = 2;
  scaling->duration = 0.5f;
  Frames(30);  // the tweens start in the first frame and take its time
  EXPECT_NEAR(go->transform().position().y, 3, 0.1f);
  EXPECT_NEAR(go->transform().localScale.x, 2, 0.1f);
  Frames(30);
  EXPECT_NEAR(go->transform().position().y, 1, 0.1f);
  EXPECT_NEAR(go->transform().localScale.x, 1, 0.1f);
}

TEST_F(HighlightEffectsTest, DeveloperAnimationStartsAfterTwentySevenSeconds) {
  Host::Sprite* sprite = MakeSprite();
  auto* animator = sprite->gameObject()->AddComponent<Host::SpriteAnimator>();
  auto* later = sprite->gameObject()->AddComponent<PlayAnimationTest>();
  later->animator = Host::Handle<Host::SpriteAnimator>(animator);
  later->spriteAnimationName = "spin";
  // The frames below are a whole second long, so the cap on frame time is raised to let each one
  // count in full.
  world->SetMaximumDeltaTime(1);
  world->StepFrames(26, 1.0f);
  EXPECT_FALSE(animator->Playing());
  // 26 s is just short of the delay, and two more steps bring the total to 28 s, past it.
  world->StepFrames(2, 1.0f);
  EXPECT_TRUE(animator->IsPlaying("spin"));
}

}  // namespace
