// The custom actions of the story effects fired by name, the wave, the pendant trail and glow.
#include <gtest/gtest.h>

#include "effects/NalwehPendantAnimation.h"
#include "effects/PendantParticleController.h"
#include "effects/Puzzle1_1WinEffect.h"
#include "effects/PulseNalwehPendant.h"
#include "effects/WaveEffect.h"
#include "EffectsTestSupport.h"
#include "framework/GrandCentralDispatch.h"
#include "host/render/ParticleSystem.h"
#include "host/tween/Tweens.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

using namespace Velmora;
using Custom::DialogueSystem::CustomSequenceActionRegistrar;
using Host::Vector3;

namespace {

// Plays the story effects the way a sequence does, by action name through the
// CustomSequenceActionRegistrar singleton, and follows the objects they move or fade. Components
// add their actions to that registrar when created and take them away when destroyed, so Fire
// works only while the owner exists. Unit and Wave build small waves whose timing is easy to count
// in frames: a WaveEffect holds rounds, the units of a round start together, and a unit's rise
// triggers the next round.
class StoryEffectsTest : public Testing::EffectsFixture {
 protected:
  StoryEffectsTest() { GrandCentralDispatch::Init(); }

  // Returns false when no action is registered under the name, which lets a test check for absence
  // as well as run the action.
  bool Fire(const char* name) {
    auto* inst = CustomSequenceActionRegistrar::Instance()->GetActionInstance(name);
    if (!inst) return false;
    inst->Perform();
    return true;
  }

  // Builds a unit that rises one unit in 0.5 s (30 frames) and falls back in the same time, both
  // linearly, so from a base of y = 0 its height equals the fraction of the rise done.
  WaveEffectUnit* Unit(const char* name, Vector3 at, float percentage) {
    auto* u = world->CreateObject(name)->AddComponent<WaveEffectUnit>();
    u->transform().SetPosition(at);
    u->displacement = {0, 1, 0};
    u->risingDuration = u->fallingDuration = 0.5f;
    u->risingEaseType = u->fallingEaseType = Host::Ease::Linear;
    u->nextElementStartPercentage = percentage;
    return u;
  }

  // Each inner list becomes one round, in order. An empty outer list gives a wave without rounds,
  // which StartEffect has to accept.
  WaveEffect* Wave(std::vector<std::vector<WaveEffectUnit*>> rounds) {
    auto* w = world->CreateObject("Wave")->AddComponent<WaveEffect>();
    for (auto& r : rounds) {
      WaveEffectRound round;
      for (auto* u : r) round.units.emplace_back(u);
      w->rounds.push_back(round);
    }
    return w;
  }
};

TEST_F(StoryEffectsTest, PendantTrailFliesToThePulsingPendant) {
  auto* pendantObject = world->CreateObject("Pendant");
  pendantObject->transform().SetPosition({4, 2, 0});
  auto* glow = pendantObject->AddComponent<PulseNalwehPendant>();
  glow->pendant = Host::Handle<Host::Sprite>(pendantObject->AddComponent<Host::Sprite>());
  glow->targetAlpha = 0.8f;

  auto* trailObject = world->CreateObject("Trail");
  trailObject->AddComponent<Host::ParticleSystem>();
  auto* trail = trailObject->AddComponent<PendantParticleController>();
  trail->startPositionNoise = 0;
  trail->endPositionNoise = 1;
  trail->Awake();  // again, with the values set
  auto* animation = world->CreateObject("Puppet")->AddComponent<NalwehPendantAnimation>();
  // The trail is the only thing wired up; the test does not hand it the pendant, yet the flight
  // has to end at the pendant's position.
  animation->particleController = Host::Handle<PendantParticleController>(trail);

  ASSERT_TRUE(Fire("pendant-animation"));
  auto* ps = trailObject->GetComponent<Host::ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  Frames(54);  // timer 0.9
  // The noise moves from its start value 0 towards its end value 1, so about half is expected at
  // this point.
  EXPECT_NEAR(ps->noise.positionAmount, 0.5f, 0.05f);
  Frames(10);
  EXPECT_EQ(ps->transform().position(), Vector3(4, 2, 0)) << "stays at the end once the flight ends";

  ASSERT_TRUE(Fire("pulse-nalweh-pendant"));
  // 46 frames are about 0.77 s, just past the rise. The 62 that follow bring the total to 1.8 s,
  // by which time the glow must be gone.
  Frames(46);
  EXPECT_FLOAT_EQ(glow->pendant->color.a, 0.8f) << "held after 0.75 s";
  Frames(62);
  EXPECT_FLOAT_EQ(glow->pendant->color.a, 0) << "ends transparent";
}

TEST_F(StoryEffectsTest, ActionsLeaveTheRegistryWithTheirComponents) {
  auto* win = world->CreateObject("Win")->AddComponent<Puzzle1_1WinEffect>();
  auto* registrar = CustomSequenceActionRegistrar::Instance();
  EXPECT_TRUE(registrar->IsRegistered("play-single-wave-effect"));
  EXPECT_TRUE(registrar->IsRegistered("play-double-wave-effect"));
  EXPECT_TRUE(Fire("play-single-wave-effect")) << "no waves set: nothing moves, nothing breaks";
  // Destroyed at once, with no frame in between, so the names have to leave the registry during
  // the destruction itself. An entry left behind would let Fire reach an action whose component is
  // gone.
  world->DestroyImmediate(win->gameObject());
  EXPECT_FALSE(registrar->IsRegistered("play-single-wave-effect"));
  EXPECT_FALSE(registrar->IsRegistered("play-double-wave-effect"));
  // No NalwehPendantAnimation was created in this test, so the name is unknown.
  EXPECT_FALSE(Fire("pendant-animation"));
}

TEST_F(StoryEffectsTest, DoubleWaveStartsItsSecondRoundAfterTheGap) {
  // A start percentage of 2 lies beyond the end of the rise, so no unit triggers another here and
  // the 0.5 s gap alone starts the second wave.
  auto* a = Unit("A", {0, 0, 0}, 2);
  auto* b = Unit("B", {1, 0, 0}, 2);
  auto* win = world->CreateObject("Win")->AddComponent<Puzzle1_1WinEffect>();
  win->doubleDirectionWaveRound1 = Host::Handle<WaveEffect>(Wave({{a}}));
  win->doubleDirectionWaveRound2 = Host::Handle<WaveEffect>(Wave({{b}}));
  win->doubleDirectionWaveRound1Duration = 0.5f;
  ASSERT_TRUE(Fire("play-double-wave-effect"));
  // After 15 frames the first unit is half way up, near 0.5, and the gap of 30 frames is still
  // running. At frame 45 the second unit is about 15 frames into its own rise.
  Frames(15);
  EXPECT_GT(a->transform().position().y, 0.4f);
  EXPECT_EQ(b->transform().position().y, 0);
  Frames(30);
  EXPECT_GT(b->transform().position().y, 0.2f);
}

TEST_F(StoryEffectsTest, WaveRoundsTriggerEachOtherPartWayThroughTheRise) {
  struct Case {
    const char* name;
    float percentage;
    int framesUntilSecondMoves;  // -1: never
  };
  // A rise lasts 30 frames: half way is frame 15 and the top frame 30. The second unit shows
  // movement one frame after its start, hence 16 and 31.
  const Case cases[] = {
      {"half way", 0.5f, 16},
      {"at the top", 1.0f, 31},
      {"above one never", 1.5f, -1},
  };
  for (const auto& c : cases) {
    auto* first = Unit("First", {0, 0, 0}, c.percentage);
    auto* second = Unit("Second", {1, 0, 0}, c.percentage);
    auto* partner = Unit("Partner", {2, 0, 0}, c.percentage);
    Wave({{first, partner}, {second}})->StartEffect();
    int moved = -1;
    // Stops at the first movement. 80 frames outlast the 60 of a full rise and fall, so a result
    // of -1 means the second round was not triggered.
    for (int f = 1; f <= 80 && moved < 0; ++f) {
      Frame();
      if (second->transform().position().y > 0) moved = f;
    }
    EXPECT_FLOAT_EQ(partner->transform().position().y, first->transform().position().y)
        << c.name << ": the units of one round move together";
    if (c.framesUntilSecondMoves < 0)
      EXPECT_EQ(moved, -1) << c.name;
    else
      EXPECT_NEAR(moved, c.framesUntilSecondMoves, 1) << c.name;
    // The units of this case stay in the world, so their tweens are ended before the next case
    // begins.
    Host::Tweens::KillAll();
  }
  Wave({})->StartEffect();  // no rounds: nothing
}

TEST_F(StoryEffectsTest, UnitRestartedBeforeFallingBackRisesFromWhereItIs) {
  auto* unit = Unit("U", {0, 0, 0}, 2);
  unit->StartEffect({});
  Frames(15);
  const float mid = unit->transform().position().y;
  // The restart takes the current height, about 0.5, as its new base. After the full 60 frames the
  // unit comes to rest there and not at its original 0.
  unit->StartEffect({});
  Frames(100);
  EXPECT_NEAR(unit->transform().position().y, mid, 1e-4f);
}

}  // namespace

namespace {

TEST_F(StoryEffectsTest, AuthoredWinWavesPlayFromTheirScene) {
  auto op = world->LoadSceneAsync("WinWaves", Host::LoadSceneMode::Additive);
  Frame();
  ASSERT_TRUE(op->isDone() && !op->failed());
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Error), 0u);
  auto* b = world->Find("Tiles/B")->GetComponent<WaveEffectUnit>();
  EXPECT_EQ(b->risingEaseType, Host::Ease::InQuad);
  auto* sprite = world->Find("Pulse")->GetComponent<Host::Sprite>();
  EXPECT_EQ(sprite->CurrentSpriteName(), "y");
  EXPECT_EQ(sprite->sortingLayerName, "Foreground");
  // The test creates no win effect itself, so this succeeds only if the loaded scene registered
  // the action.
  ASSERT_TRUE(Fire("play-single-wave-effect"));
  Frames(20);
  EXPECT_GT(b->transform().position().y, 0) << "the authored second round started";
  EXPECT_GE(sprite->color.a, 0.25f);
  EXPECT_LE(sprite->color.a, 0.75f);
}

}  // namespace
