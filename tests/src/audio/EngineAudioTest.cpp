// An engine's music start: the initial song's intro unless it already plays, then the queue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "audio/AudioConfig.h"
#include "audio/EngineAudio.h"
#include "audio/MusicSequencer.h"
#include "host/core/Log.h"
#include "host/resources/Resources.h"
#include "support/WorldFixture.h"

namespace {

using namespace Velmora;
using Audio::MusicSequencer;

// Takes EngineAudio through its two steps, InitAudio to load a configuration's songs and
// StartMusic to begin playing, and reads the outcome from the sequencer singleton and the log.
// Loading completes over later frames, so frames have to pass between the two steps.
class EngineMusic : public Testing::WorldFixture {
 protected:
  Audio::AudioConfig Config(const char* json) {
    Audio::AudioConfig config;
    from_json(nlohmann::json::parse(json), config);
    return config;
  }
  MusicSequencer& Sequencer() { return MusicSequencer::Instance(); }
};

TEST_F(EngineMusic, TheSongAlreadyPlayingRunsOnWhileTheQueueIsRebuilt) {
  const auto config = Config(R"({"songsToLoad": ["Songs/Theme"], "initialSong": "Songs/Theme", "introVariation": "Intro",
                                 "initialVariationSequence": ["Full", "Quiet"], "loop": true})");
  EngineAudio::InitAudio(config);
  ASSERT_TRUE(world->StepUntil([&] { return Sequencer().LoadedSongs().size() == 1; }, 10)) << "songs load";
  Sequencer().PlaySongImmediatly("Theme", "Intro");
  // Clearing after the manual start keeps its own "has been started" line out of the count below,
  // so zero means StartMusic did not start the intro again.
  Host::Log::ClearCaptured();

  EngineAudio::StartMusic(config);
  // Two seconds at 60 frames a second, so a restart that came some frames late would be caught
  // too.
  Frames(120);
  EXPECT_EQ(Host::Log::Count("'Theme - Intro' has been started"), 0u) << "no restart of the same song";
  EXPECT_TRUE(Sequencer().IsLinearSequencerRunning()) << "the variation queue is started anyway";
}

TEST_F(EngineMusic, WithoutAnIntroVariationNothingStarts) {
  // The initial song and the sequence are both given; the absent introVariation alone keeps
  // StartMusic from using either.
  const auto config = Config(R"({"songsToLoad": ["Songs/Theme"], "initialSong": "Songs/Theme",
                                 "initialVariationSequence": ["Full"]})");
  EngineAudio::InitAudio(config);
  Frames(3);
  EngineAudio::StartMusic(config);
  Frames(3);
  EXPECT_FALSE(Sequencer().CurrentSong().has_value());
  EXPECT_FALSE(Sequencer().IsLinearSequencerRunning()) << "the queue is skipped too";
}

}  // namespace
