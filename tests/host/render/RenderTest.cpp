// Materials, property blocks, renderers, particle systems, outlines and the video player.
#include <gtest/gtest.h>

#include "host/render/MeshRenderer.h"
#include "host/render/OutlineEffect.h"
#include "host/render/ParticleSystem.h"
#include "host/render/VideoPlayer.h"
#include "support/WorldFixture.h"

using namespace Host;

namespace {

// Checks what a caller can rely on from the render components without looking at pixels: effective
// values, fallbacks, playing state and events. Tests that depend on time step the world with Frame
// or Frames, since playback moves on there and not inside Play.
class RenderTest : public Testing::WorldFixture {};

TEST_F(RenderTest, MaterialLoadsByPathAndMissingOnesFallBack) {
  auto glow = Material::Load("Material/Glow");
  EXPECT_EQ(glow->shader, "Unlit/Glow");
  EXPECT_FLOAT_EQ(glow->GetFloat("_Glow"), 0.5f);
  EXPECT_EQ(glow->color(), Color::red());
  // Compares the pointers, so a second load must return the same object and not an equal copy.
  EXPECT_EQ(Material::Load("Material/Glow"), glow) << "one shared material per path";

  auto missing = Material::Load("Material/Nothing");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->shader, "Default");
  EXPECT_TRUE(Log::Contains("Material 'Material/Nothing' is missing or broken; using the default material."));
}

TEST_F(RenderTest, RendererMaterialCopyAndPropertyBlockLeaveTheSharedMaterialAlone) {
  auto* a = world->CreateObject("A")->AddComponent<MeshRenderer>();
  auto* b = world->CreateObject("B")->AddComponent<MeshRenderer>();
  a->sharedMaterial = b->sharedMaterial = Material::Load("Material/Glow");
  // material() gives this renderer a copy of its own before the colour is set. Writing through
  // sharedMaterial would turn b blue as well.
  a->material().SetColor(Color::blue());
  EXPECT_EQ(b->sharedMaterial->color(), Color::red());
  EXPECT_EQ(a->EffectiveColor("_Color"), Color::blue());

  // The block overrides values for one renderer: b's effective glow becomes 2 while the shared
  // material keeps 0.5.
  MaterialPropertyBlock block;
  block.SetFloat("_Glow", 2);
  b->SetPropertyBlock(block);
  EXPECT_FLOAT_EQ(b->EffectiveFloat("_Glow"), 2);
  EXPECT_FLOAT_EQ(b->sharedMaterial->GetFloat("_Glow"), 0.5f);
  MaterialPropertyBlock read;
  b->GetPropertyBlock(read);
  EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 2);
}

TEST_F(RenderTest, SortingLayersComeFromTheProjectTable) {
  auto* r = world->CreateObject("R")->AddComponent<MeshRenderer>();
  EXPECT_TRUE(r->SetSortingLayer("Foreground"));
  EXPECT_EQ(r->sortingLayerIndex(), 9);  // after the board's floor and lifted-piece layers
  // An unknown layer name is refused and the earlier setting stays in place.
  EXPECT_FALSE(r->SetSortingLayer("Nowhere"));
  EXPECT_EQ(r->sortingLayerName, "Foreground");
}

TEST_F(RenderTest, NonLoopingParticleSystemRunsOutByItself) {
  auto* go = world->CreateObject("P");
  auto* ps = go->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying()) << "plays on wake by default";
  // Stopped first, because the system is already playing when the test gets it; the new settings
  // then apply to a fresh run.
  ps->Stop();
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->Play();
  // The counts suit frames of about 1/60 s: 20 frames are about 0.33 s, inside the 0.5 s duration,
  // and 32 are about 0.53 s, past it.
  Frames(20);
  EXPECT_TRUE(ps->isPlaying());
  Frames(12);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderTest, VideoEndsAtItsNextUpdateHeadless) {
  auto* video = world->CreateObject("Splash")->AddComponent<VideoPlayer>();
  int ended = 0;
  video->Play();
  // Adding the listener after Play still works because the end is reported at the next update, not
  // from within Play.
  video->loopPointReached.AddListener([&](VideoPlayer* v) {
    EXPECT_EQ(v, video);
    ++ended;
  });
  EXPECT_TRUE(video->isPlaying());
  Frame();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(video->isPlaying());
  // Further frames must not raise the event again once playback has ended.
  Frames(3);
  EXPECT_EQ(ended, 1);
}

TEST_F(RenderTest, OutlineColourIndexOutsideTheListTakesTheFirst) {
  auto* effect = world->CreateObject("Cam")->AddComponent<OutlineEffect>();
  EXPECT_EQ(effect->LineColor(1), Color::green());
  // Too large and negative indices both fall back to the first colour, red, so a bad index never
  // reads outside the list.
  EXPECT_EQ(effect->LineColor(7), Color::red());
  EXPECT_EQ(effect->LineColor(-1), Color::red());
}

}  // namespace
