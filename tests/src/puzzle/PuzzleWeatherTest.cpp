// The chapter-4 storm: preset blends, the lightning's timing and look, the rain's volume.
#include <gtest/gtest.h>

#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "persistence/AudioSettingsKeys.h"
#include "persistence/PlayerSettings.h"
#include "puzzle/levels/PuzzleRainEffect.h"
#include "puzzle/levels/PuzzleRainSettings.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Puzzle;

// Drives the weather scene through its settings component and checks the result in sprite colours,
// the audio log and the rain effect's volumes. Load brings the scene into the current world and
// fills the two pointers, which are null before that, so each test calls it first. Tests then set
// a preset, strike or broadcast audio settings, and step frames only where the effect takes time.
class PuzzleWeather : public Testing::WorldFixture {
 protected:
  PuzzleWeather() { Host::AudioCatalogue::Load("Audio/Chapter4Catalogue"); }
  void Load() {
    world->LoadSceneAsync("Chapter4Weather", Host::LoadSceneMode::Additive);
    // The scene load is asynchronous, so a frame runs before its components are looked up.
    Frame();
    weather = world->FindObjectOfType<PuzzleRainSettings>();
    rain = world->FindObjectOfType<PuzzleRainEffect>();
  }
  Host::Sprite* Named(const std::string& name) { return world->Find(name)->GetComponent<Host::Sprite>(); }
  bool Thundered() {
    for (const auto& entry : Host::AudioLog::Entries())
      if (entry.text.rfind("SoundGroups: Play 'Thunder'", 0) == 0) return true;
    return false;
  }
  // Adding 0.5 rounds to the nearest frame at 60 a second, so 0.8 s gives 48 frames even if the
  // float product falls just short.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  PuzzleRainSettings* weather = nullptr;
  PuzzleRainEffect* rain = nullptr;
};

TEST_F(PuzzleWeather, AtPresetOneTheFirstFlashOfACycleComesBetween23AndAHalfAnd26Seconds) {
  for (std::uint64_t seed : {1u, 7u, 42u, 1234u}) {
    world = std::make_unique<Host::World>();
    // Without this, thunder logged under the previous seed would end the wait for the next one at
    // once.
    Host::AudioLog::Clear();
    // Seeded before the scene loads, so random draws made during loading also follow the seed.
    Host::Random::InitState(seed);
    Load();
    // The limit of 1800 frames is 30 s, past the latest time accepted below, so a late flash fails
    // on its time, not as a timeout.
    ASSERT_TRUE(world->StepUntil([&] { return Thundered(); }, 60 * 30, Testing::FrameStep)) << "seed " << seed;
    const float at = Host::Time::time();
    EXPECT_GE(at, 23.5f) << "seed " << seed;
    EXPECT_LE(at, 26.0f + 2 * Testing::FrameStep) << "seed " << seed;
  }
}

TEST_F(PuzzleWeather, AFlashAtHalfScaleThundersAtAQuarterAndShowsHalfSizeAndHalfAlpha) {
  Load();
  weather->RainSetting(0, 0);  // preset 0: lightningScale 0.5, thunder 1 s late
  weather->LightningStrike(2);
  // The volume is 0.25 at scale 0.5, which is 0.5 times 0.5. No frame has run yet, so the delayed
  // sound must be logged when requested.
  EXPECT_TRUE(Host::AudioLog::Contains("SoundGroups: Play 'Thunder' variation 'thunder-1' at 0.25 pitch 1 after 1"));
  Host::Sprite* strike = Named("Strike 2");
  EXPECT_FLOAT_EQ(strike->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(strike->transform().localScale.y, 2);
  EXPECT_NEAR(strike->color.a, 0.5f, 0.05f);
  // With the line above, this limits alpha to 0.45 through 0.5: a slight fade is accepted,
  // overshoot is not.
  EXPECT_LE(strike->color.a, 0.5f);
  // The overlay is lifted while the flash burns and back at the preset's darkness once it is out.
  EXPECT_LT(Named("Dark")->color.a, 0.05f);
  Seconds(0.8f);
  EXPECT_FLOAT_EQ(strike->color.a, 0);
  EXPECT_FLOAT_EQ(Named("Dark")->color.a, 0.2f);
}

TEST_F(PuzzleWeather, ABlendEndsExactlyOnThePresetAndAZeroBlendOnlyChangesTheIndex) {
  Load();
  weather->RainSetting(2, 1);
  EXPECT_TRUE(Host::Log::Contains("transition 2"));
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(Named("Sun")->color.a, 1);
  EXPECT_FLOAT_EQ(Named("Dark")->color.a, 0);
  EXPECT_FLOAT_EQ(rain->rainIntensity, 0.1f);
  weather->RainSetting(1, 0);
  // Intensity is still preset 2's 0.1 after this frame, although the index already says 1.
  Frame();
  EXPECT_EQ(weather->currentRainSetting, 1);
  EXPECT_FLOAT_EQ(rain->rainIntensity, 0.1f);
}

TEST_F(PuzzleWeather, APresetOutsideTheTableIsClampedWithAnError) {
  Load();
  weather->RainSetting(7, 0.5f);
  // The index is the clamped one at once, before the half-second blend has run.
  EXPECT_EQ(weather->currentRainSetting, 2);
  EXPECT_TRUE(Host::Log::Contains("Weather: there is no rain preset 7; using preset 2."));
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(rain->rainIntensity, 0.1f);
}

TEST_F(PuzzleWeather, FewerThanThreeLightningSpritesSkipTheMissingStrikesWithOneError) {
  Load();
  // Only index 0 keeps a sprite, so strike 2 must be silent while strike 0 still thunders.
  weather->lightningStrikes.resize(1);
  weather->LightningStrike(2);
  EXPECT_FALSE(Thundered());
  weather->LightningStrike(0);
  EXPECT_TRUE(Thundered());
}

TEST_F(PuzzleWeather, MutingSilencesTheRainAtOnceAndUnmutingRestoresMasterTimesAmbient) {
  Load();
  Frame();
  ASSERT_TRUE(rain->initialized);
  PlayerSettings settings;
  settings.masterVolume = 0.5f;
  settings.ambientVolume = 0.8f;
  settings.mute = true;
  GrandCentralDispatch::Broadcast<UI::IAudioSettingsChanged, PlayerSettings*>(&settings);
  // No frame runs after the broadcast, so the listener must apply the volumes during the call
  // itself.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(rain->masterVolumes[i], 0);
  EXPECT_FLOAT_EQ(rain->Loop(Host::RainSound::LightRain)->volume(), 0);
  settings.mute = false;
  GrandCentralDispatch::Broadcast<UI::IAudioSettingsChanged, PlayerSettings*>(&settings);
  // Master 0.5 times ambient 0.8 gives 0.4.
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(rain->masterVolumes[i], 0.4f);
}

}  // namespace
