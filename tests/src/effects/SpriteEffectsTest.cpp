// Sprite flashes, fades and scales made by hand; outline highlights; sprite swaps.
#include <gtest/gtest.h>

#include "effects/SpriteOutlineHighlight.h"
#include "effects/SpriteRoutineEffects.h"
#include "effects/SpriteSwapExtensions.h"
#include "EffectsTestSupport.h"
#include "host/render/Outline.h"
#include "host/render/OutlineEffect.h"
#include "host/sprites/TextMesh.h"
#include "host/tween/Tweens.h"

using namespace Velmora;
using Host::Color;
using Host::Vector3;

namespace {

// Checks colour, alpha, scale, outline and frame changes on sprites and text meshes. The
// SpriteRoutineEffects routines run as coroutines on the fixture's host object: their first step
// happens inside StartCoroutine and the rest as frames are stepped at 60 a second. The outline
// tests call SpriteOutlineHighlight directly; it keeps the latest outline in a static member, and
// its pulse and alpha fade run without a coroutine started here.
class SpriteEffectsTest : public Testing::EffectsFixture {};

TEST_F(SpriteEffectsTest, TimedFlashRestoresTheColourItBeganWith) {
  Host::Sprite* s = MakeSprite();
  s->color = Color::blue();
  host->StartCoroutine(SpriteRoutineEffects::Flash(*s, Color::red(), 0.1f));
  EXPECT_EQ(s->color, Color::red());
  s->color = Color::green();  // changed meanwhile
  // Seven frames are about 0.117 s, just past the 0.1 s flash. The green set meanwhile is lost,
  // because the flash puts back the colour it read at its start.
  Frames(7);
  EXPECT_EQ(s->color, Color::blue());
}

TEST_F(SpriteEffectsTest, RepeatedFlashEndsShowingTheRememberedColour) {
  auto* text = world->CreateObject("T")->AddComponent<Host::TextMesh>();
  text->color = Color::white();
  bool keep = true;
  auto handle = host->StartCoroutine(
      SpriteRoutineEffects::Flash(*text, Color::red(), 2.0f, 10.0f, Host::Delegate<bool()>([&] { return keep; })));
  EXPECT_EQ(text->color, Color::red());
  Frames(12);
  // A false condition lets the routine finish by itself, and it has to end on white even if it was
  // showing red at that moment.
  keep = false;
  Frames(12);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(text->color, Color::white());
  // One change to red and one back would make two commits, so more than two proves that the colour
  // alternated.
  EXPECT_GT(text->CommitCount(), 2);
}

TEST_F(SpriteEffectsTest, FadeToTheAlphaItHasSetsOnceAndEnds) {
  auto* text = world->CreateObject("T")->AddComponent<Host::TextMesh>();
  int calls = 0;
  auto handle = host->StartCoroutine(SpriteRoutineEffects::Fade(*text, 1.0f, 1.0f, Host::Action([&] { ++calls; })));
  // The text already has alpha 1, so the single commit happens in the first step, before any
  // frame.
  EXPECT_EQ(text->CommitCount(), 1);
  Frame();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(calls, 1);
  Host::Sprite* s = MakeSprite();
  host->StartCoroutine(SpriteRoutineEffects::Fade(*s, 0.0f, 2.0f));
  // At 2 alpha units per second a fade from 1 to 0 takes 30 frames; five more leave a margin.
  Frames(35);
  EXPECT_FLOAT_EQ(s->color.a, 0);
}

TEST_F(SpriteEffectsTest, CurveScaleEndsWhenItsDurationHasElapsed) {
  auto* text = world->CreateObject("T")->AddComponent<Host::TextMesh>();
  int calls = 0;
  // A curve that never lands exactly on start + distance.
  EasingCurve shy([](float b, float c, float t, float d) { return b + c * 0.999f * std::min(t / d, 1.0f); });
  // The curve stops at 1 + 0.999 = 1.999, short of the target 2. A routine that waited to reach
  // its target would run on, so the end has to come from the elapsed 0.5 s, or 30 frames.
  host->StartCoroutine(SpriteRoutineEffects::Scale(*text, {1, 0, 0}, shy, 0.5f, Host::Action([&] { ++calls; })));
  Frames(40);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(text->scale.x, 1.999f, 1e-4f);
  EXPECT_EQ(text->scale.y, text->scale.x);
  EXPECT_EQ(text->scale.z, 1) << "only x of the growth applies, to x and y";
}

TEST_F(SpriteEffectsTest, SpritePulseAndScaleMoveTheSpriteScale) {
  Host::Sprite* s = MakeSprite();
  // 6 units per second is 0.1 a frame along the diagonal from (1, 1, 1) to (2, 2, 2), 1.73 long.
  auto pulse = host->StartCoroutine(SpriteRoutineEffects::Pulse(*s, 2.0f, 6.0f));
  // 1.73 / 0.1 is 17.3 steps, so the 18th frame reaches the end and must stop on it exactly. The
  // way back takes the same, and one more frame lets the routine finish.
  Frames(18);
  EXPECT_EQ(s->scale, Vector3(2, 2, 2));
  Frames(18);
  EXPECT_EQ(s->scale, Vector3(1, 1, 1));
  Frame();
  EXPECT_FALSE(pulse.IsRunning());
  host->StartCoroutine(SpriteRoutineEffects::Scale(*s, {3, 3, 1}, 60.0f));
  // 60 units per second is 1 a frame, and (1, 1, 1) to (3, 3, 1) is 2.83 long: three steps.
  Frames(3);
  EXPECT_EQ(s->scale, Vector3(3, 3, 1));
}

TEST_F(SpriteEffectsTest, OutlineHighlightsAddOnlyWhenHighlighting) {
  Host::Sprite* a = MakeSprite("A");
  Host::Sprite* b = MakeSprite("B");
  // Unhighlighting a sprite that has no outline must not create one as a side effect.
  SpriteOutlineHighlight::UnhighlightSprite(*b);
  EXPECT_EQ(b->GetComponent<Host::Outline>(), nullptr);
  SpriteOutlineHighlight::HighlightSprites({a, b});
  ASSERT_TRUE(a->GetComponent<Host::Outline>());
  EXPECT_TRUE(a->GetComponent<Host::Outline>()->enabled());
  // The static member holds the outline of the last sprite in the list.
  EXPECT_EQ(SpriteOutlineHighlight::outline.Get(), b->GetComponent<Host::Outline>());
  SpriteOutlineHighlight::UnhighlightSprites({a});
  // The outline is disabled, not removed, so the component can still be fetched here.
  EXPECT_FALSE(a->GetComponent<Host::Outline>()->enabled());
}

TEST_F(SpriteEffectsTest, IntensityPulseNeedsTheEffectOnTheMainCamera) {
  SpriteOutlineHighlight::ActivateHighlightEffect();  // no camera: nothing happens
  auto* camera = world->CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  SpriteOutlineHighlight::ActivateHighlightEffect();
  EXPECT_EQ(camera->GetComponent<Host::OutlineEffect>(), nullptr) << "the effect is not added";
  auto* effect = camera->AddComponent<Host::OutlineEffect>();
  // A value off the pulse's path: the checks below expect 0.875 half way up, so the pulse runs
  // from 0.5 and not from what the effect held.
  effect->lineIntensity = 1.7f;
  SpriteOutlineHighlight::ActivateHighlightEffect();
  Frames(30);
  // Squared easing puts the half-way point at 0.5 * 0.5 = 0.25 of the range. Thirty frames are
  // half of a one-second rise, and 60 more reach the same height on the way down.
  EXPECT_NEAR(effect->lineIntensity, 0.5f + 1.5f * 0.25f, 0.02f);
  Frames(60);
  EXPECT_NEAR(effect->lineIntensity, 0.5f + 1.5f * 0.25f, 0.02f) << "on its way back";
  SpriteOutlineHighlight::DeactivateHighlightEffect();
  const float held = effect->lineIntensity;
  Frames(10);
  EXPECT_FLOAT_EQ(effect->lineIntensity, held);
}

TEST_F(SpriteEffectsTest, StoppedAlphaFadeReturnsToWhereItBegan) {
  Host::Sprite* s = MakeSprite();
  s->color = Color(1, 0, 0, 0.8f);
  // The fade starts from 0.2 while the sprite holds 0.8, so the final check can tell which of the
  // two is restored.
  SpriteOutlineHighlight::FadeHighlightSprite(*s, 0.2f, 1.0f, -1);
  Frames(20);
  EXPECT_NE(s->color.a, 0.8f);
  SpriteOutlineHighlight::StopFadeHighlight(*s);
  EXPECT_FLOAT_EQ(s->color.a, 0.2f) << "rewound to the fade's own start";
  EXPECT_FALSE(Host::Tweens::IsTweening(s));
}

TEST_F(SpriteEffectsTest, SwapExchangesCollectionsAndFrames) {
  Host::Sprite* a = MakeSprite("A");
  Host::Sprite* b = MakeSprite("B");
  // Collection and frame both differ from those of the first sprite, so exchanging just one of
  // them would fail the checks.
  b->SetSprite("Other", "y");
  SpriteSwapExtensions::SwapSprites(*a, *b);
  EXPECT_EQ(a->Collection()->name, "Other");
  EXPECT_EQ(a->CurrentSpriteName(), "y");
  EXPECT_EQ(b->Collection()->name, "TestPieces");
  EXPECT_EQ(b->CurrentSpriteName(), "a");
}

}  // namespace
