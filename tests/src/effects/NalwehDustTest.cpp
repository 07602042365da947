// Nalweh's dust follows the way Nalweh faces: the texture-sheet flip against the x scale.
#include <gtest/gtest.h>

#include "effects/NalwehDustController.h"
#include "host/objects/GameObject.h"
#include "host/render/ParticleSystem.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::Effects::NalwehDustController;

class NalwehDust : public Testing::WorldFixture {};

TEST_F(NalwehDust, FlipFollowsAnExactMirrorOnlyWhileTheDustPlays) {
  struct Case {
    float xScale;
    float flip;
    bool playing;
    float expected;
  };
  const Case cases[] = {
      {-1, 0, true, 1},       // turned left: flipped in the same frame
      {1, 1, true, 0},        // turned back
      {1, 0.5f, true, 0},     // any flip counts as flipped
      {-1, 1, true, 1},       // already flipped
      {1, 0, true, 0},        // already facing
      {-2, 0, true, 0},       // scaled, not mirrored: left alone
      {0.5f, 1, true, 1},     // likewise
      {-1, 0, false, 0},      // stopped dust is never touched
      {1, 1, false, 1},
  };
  for (const Case& c : cases) {
    Host::GameObject* nalweh = world->CreateObject("Nalweh");
    auto* dust = world->CreateObject("Dust", &nalweh->transform())->AddComponent<Host::ParticleSystem>();
    if (!c.playing) dust->Stop();
    dust->textureSheetAnimation.flipU = c.flip;
    nalweh->transform().localScale = {c.xScale, 1, 1};
    nalweh->AddComponent<NalwehDustController>()->dustParticles = Host::Handle<Host::ParticleSystem>(dust);
    Frame();
    EXPECT_FLOAT_EQ(dust->textureSheetAnimation.flipU, c.expected)
        << "x scale " << c.xScale << ", flip " << c.flip << (c.playing ? ", playing" : ", stopped");
    world->Destroy(nalweh);
    Frame();
  }
}

}  // namespace
