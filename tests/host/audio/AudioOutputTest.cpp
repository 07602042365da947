// The audio stand-in's calls to an installed output, the tone synthesizer and the voice mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioCatalogue.h"
#include "host/audio/AudioMixer.h"
#include "host/audio/AudioOutput.h"
#include "host/audio/PlaylistController.h"
#include "host/audio/SoundGroups.h"
#include "host/audio/ToneSynth.h"
#include "host/audio/VoiceMixer.h"
#include "host/core/Format.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "support/WorldFixture.h"

namespace {

// Writes down every call as a line: "start beep-1 0.5 once #1", "volume #1 0.25", "stop #1".
class RecordingOutput : public Host::AudioOutput {
 public:
  VoiceId StartVoice(const Host::AudioClipDefinition& clip, float volume, float pitch, bool loop) override {
    const VoiceId id = next++;
    calls.push_back(Host::Format("start {0} {1} {2} #{3}", clip.name, volume, loop ? "looping" : "once", id));
    EXPECT_FLOAT_EQ(pitch, 1);
    return id;
  }
  void SetVoiceVolume(VoiceId voice, float volume) override { calls.push_back(Host::Format("volume #{0} {1}", voice, volume)); }
  void SetVoiceLoop(VoiceId voice, bool loop) override { calls.push_back(Host::Format("loop #{0} {1}", voice, loop)); }
  void SetVoicePaused(VoiceId voice, bool paused) override { calls.push_back(Host::Format("pause #{0} {1}", voice, paused)); }
  void StopVoice(VoiceId voice) override { calls.push_back(Host::Format("stop #{0}", voice)); }

  // The calls since the last Take.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  VoiceId next = 1;
};

class AudioOutputTest : public Testing::WorldFixture {
 protected:
  AudioOutputTest() {
    EXPECT_TRUE(Host::AudioCatalogue::Load("Audio/SoundingCatalogue"));
    Host::AudioOutput::Install(output);
  }
  ~AudioOutputTest() override {
    world.reset();  // the voices stop while the output is still installed
    Host::AudioOutput::Install(nullptr);
  }
  using Calls = std::vector<std::string>;

  std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(AudioOutputTest, SoundStartsAtItsHeardVolumeFollowsTheMixerAndStops) {
  Host::AudioMixer::SetMasterVolume(0.8f);
  auto beep = Host::SoundGroups::Play("Beep", 0.5f, true);
  ASSERT_TRUE(beep);
  EXPECT_EQ(output->Take(), (Calls{"start beep-1 0.4 looping #1"}));
  Host::AudioMixer::SetMasterVolume(0.5f);
  Host::AudioMixer::SetPlaylistMasterVolume(0.1f);  // not a sound effect's master: nothing to send
  Host::AudioMixer::SetMixerMuted(true);
  Host::AudioMixer::SetMixerMuted(false);
  beep->SetLoop(false);
  EXPECT_EQ(output->Take(), (Calls{"volume #1 0.25", "volume #1 0", "volume #1 0.25", "loop #1 False"}));
  beep->Stop();
  EXPECT_EQ(output->Take(), (Calls{"stop #1"}));
  // A one-shot's stop reaches the output when its clip has ended.
  Host::SoundGroups::Play("Beep");
  Frames(31);
  EXPECT_EQ(output->Take(), (Calls{"start beep-1 0.5 once #2", "stop #2"}));
  // A clip with nothing to hear never reaches the output, and its timing is the same.
  auto quiet = Host::SoundGroups::Play("Quiet");
  ASSERT_TRUE(quiet);
  Frames(31);
  EXPECT_FALSE(quiet);
  EXPECT_TRUE(output->Take().empty());
}

TEST_F(AudioOutputTest, PlaylistClipsFadesPauseAndStopReachTheOutput) {
  Host::AudioMixer::SetPlaylistMasterVolume(0.5f);
  auto* controller = world->CreateObject("Music")->AddComponent<Host::PlaylistController>();
  controller->loopPlaylist = false;
  controller->StartPlaylist("Two Tones");
  EXPECT_EQ(output->Take(), (Calls{"start low 0.5 once #1"}));
  controller->FadeToVolume(0, 0.5f);
  Frames(31);
  const Calls fade = output->Take();
  ASSERT_GE(fade.size(), 10u) << "a fade sends its volume frame by frame";
  EXPECT_EQ(fade.front().rfind("volume #1 0.48", 0), 0u) << fade.front();
  EXPECT_EQ(fade.back(), "volume #1 0");
  controller->SetPlaylistVolume(1);
  controller->ToggleMute();
  controller->ToggleMute();
  controller->PausePlaylist();
  Frames(120);  // paused: no clip change
  controller->UnpausePlaylist();
  EXPECT_EQ(output->Take(), (Calls{"volume #1 0.5", "volume #1 0", "volume #1 0.5", "pause #1 True", "pause #1 False"}));
  Frames(61);  // the first clip ends, the second starts
  EXPECT_EQ(output->Take(), (Calls{"stop #1", "start high 0.5 once #2"}));
  Frames(61);  // the playlist ends
  EXPECT_EQ(output->Take(), (Calls{"stop #2"}));
  controller->RestartPlaylist();
  controller->StopPlaylist();
  controller->StartPlaylist("Two Tones");
  world->DestroyImmediate(controller->gameObject());
  // Destroying the controller disables it (its clip holds) and then stops its clip.
  EXPECT_EQ(output->Take(), (Calls{"start low 0.5 once #3", "stop #3", "start low 0.5 once #4", "pause #4 True", "stop #4"}));
}

TEST_F(AudioOutputTest, WithoutAnOutputAllIsSilentAndAReplacedOutputIsNotCalledAgain) {
  auto* controller = world->CreateObject("Music")->AddComponent<Host::PlaylistController>();
  controller->StartPlaylist("Two Tones");
  auto hum = Host::SoundGroups::Play("Hum", 1, true);
  EXPECT_EQ(output->Take().size(), 2u);
  Host::AudioOutput::Install(nullptr);
  controller->FadeToVolume(0.2f, 0.2f);
  Host::AudioMixer::SetMixerMuted(true);
  Frames(200);
  hum->Stop();
  Host::SoundGroups::Play("Beep");
  Frames(60);
  EXPECT_TRUE(output->calls.empty()) << "an uninstalled output hears nothing more: " << output->calls.front();
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);
  // Installed again, voices start afresh with the next clip.
  Host::AudioOutput::Install(output);
  Host::AudioMixer::SetMixerMuted(false);
  EXPECT_TRUE(output->Take().empty()) << "voices of the old output are forgotten";
  controller->RestartPlaylist();
  EXPECT_EQ(output->Take(), (Calls{"start low 0.2 once #3"}));
}

TEST_F(AudioOutputTest, BrokenSoundsInTheCatalogueAreLoggedAndRefused) {
  ASSERT_TRUE(Host::AudioCatalogue::FindSoundGroup("Beep"));
  ASSERT_TRUE(Host::AudioCatalogue::FindSoundGroup("Beep")->variations[0].tone);
  EXPECT_EQ(Host::AudioCatalogue::FindSoundGroup("Chirp")->variations[0].file, "Audio/Sounds/Chirp");
  EXPECT_FALSE(Host::AudioCatalogue::Load("Audio/BrokenSounds"));
  for (const char* fault : {"soundGroups[0]: clip 'up': \"file\" \"../secret\" is not a resource path under the asset folders",
                            "soundGroups[1]: clip 'root': \"file\" \"/etc/passwd\" is not a resource path under the asset folders",
                            "soundGroups[2]: the tone of clip 'saw': unknown \"shape\" \"saw\"",
                            "soundGroups[3]: the tone of clip 'bat': \"frequency\" 90000 is outside 20 to 20000",
                            "soundGroups[4]: the tone of clip 'flat' needs a \"frequency\" in Hz",
                            "soundGroups[5]: the tone of clip 'loud': \"volume\" 2 is outside 0 to 1"}) {
    EXPECT_EQ(Host::Log::Count(std::string("Audio catalogue 'Audio/BrokenSounds': ") + fault), 1u)
        << "expected the fault '" << fault << "' to be logged";
  }
  EXPECT_TRUE(Host::AudioCatalogue::FindSoundGroup("Beep")) << "a broken load keeps the old catalogue";
}

TEST(ToneSynth, SamplesHaveTheToneLengthPeakAndDecay) {
  struct Case {
    const char* name;
    Host::ToneDefinition tone;
  };
  const Case cases[] = {
      {"sine", {660, Host::ToneShape::Sine, 0.08f, 0, 0, 0.5f}},
      {"square with decay", {440, Host::ToneShape::Square, 0.2f, 0.05f, 0, 0.8f}},
      {"triangle glide", {300, Host::ToneShape::Triangle, 0.1f, 0, 900, 0.3f}},
      {"noise", {1000, Host::ToneShape::Noise, 0.1f, 0.03f, 0, 1}},
  };
  constexpr int Rate = 48000;
  for (const auto& c : cases) {
    const auto samples = Host::ToneSynth::Render(c.tone, Rate);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(std::lround(c.tone.duration * Rate))) << c.name;
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, c.tone.volume + 1e-6f) << c.name;
    EXPECT_GT(peak, c.tone.volume * 0.6f) << c.name;
    EXPECT_NEAR(samples.front(), 0, 1e-6f) << c.name << ": starts at rest";
    EXPECT_NEAR(samples.back(), 0, 1e-6f) << c.name << ": ends at rest";
    // Loudest sample of the first and the last fifth: a decay makes the end quieter by about
    // exp(-0.6 x duration / decay); without one they match.
    const std::size_t fifth = samples.size() / 5;
    const auto loudest = [&](std::size_t from) {
      float m = 0;
      for (std::size_t i = from; i < from + fifth - 200; ++i) m = std::max(m, std::fabs(samples[i]));
      return m;
    };
    const float first = loudest(200), last = loudest(samples.size() - fifth);
    if (c.tone.decay > 0)
      EXPECT_LT(last, first * std::exp(-0.5f * c.tone.duration / c.tone.decay)) << c.name;
    else
      EXPECT_NEAR(last, first, 0.05f * c.tone.volume) << c.name;
  }
  const Host::ToneDefinition noise{1000, Host::ToneShape::Noise, 0.05f, 0, 0, 1};
  EXPECT_EQ(Host::ToneSynth::Render(noise, Rate), Host::ToneSynth::Render(noise, Rate)) << "noise repeats";
}

TEST(VoiceMixer, MixesVolumeLoopingStopAndPauseWithoutClipping) {
  Host::VoiceMixer mixer(1000);  // a ramp of 5 frames
  auto constant = [](float value, std::size_t frames) {
    return std::make_shared<const std::vector<float>>(frames * 2, value);
  };
  std::vector<float> out(2 * 40);
  // A one-shot of 10 frames ends and leaves; a looping one sounds on at its volume.
  const auto once = mixer.Add(constant(0.5f, 10), 1, 1, false);
  const auto looping = mixer.Add(constant(0.2f, 3), 0.5f, 1, true);
  mixer.Mix(out.data(), 40);
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  EXPECT_FLOAT_EQ(out[2 * 9 + 1], 0.6f);
  EXPECT_FLOAT_EQ(out[2 * 10], 0.1f) << "the one-shot has ended";
  EXPECT_FLOAT_EQ(out[2 * 39], 0.1f) << "the loop goes round";
  EXPECT_EQ(mixer.VoiceCount(), 1u);
  mixer.SetVolume(once, 0);  // a voice that is gone: nothing happens
  // A volume change ramps over 5 frames.
  mixer.SetVolume(looping, 1);
  mixer.Mix(out.data(), 40);
  EXPECT_NEAR(out[0], 0.2f * 0.7f, 1e-5f);
  EXPECT_NEAR(out[2 * 10], 0.2f, 1e-5f);
  // Paused: silence, and it resumes where it was.
  mixer.SetPaused(looping, true);
  mixer.Mix(out.data(), 40);
  EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0.0f);
  mixer.SetPaused(looping, false);
  // A stop ramps down and drops the voice.
  mixer.Stop(looping);
  mixer.Mix(out.data(), 40);
  EXPECT_GT(out[0], 0.0f);
  EXPECT_EQ(out[2 * 10], 0.0f);
  EXPECT_EQ(mixer.VoiceCount(), 0u);
  // Four full-scale voices together stay within -1 to 1, and quiet sums pass unchanged.
  for (int i = 0; i < 4; ++i) mixer.Add(constant(i % 2 ? 1.0f : 0.9f, 20), 1, 1, false);
  mixer.Mix(out.data(), 10);
  EXPECT_LE(out[0], 1.0f);
  EXPECT_GT(out[0], 0.95f);
  EXPECT_FLOAT_EQ(Host::VoiceMixer::SoftClip(-0.7f), -0.7f);
  EXPECT_FLOAT_EQ(Host::VoiceMixer::SoftClip(-40.0f), -1.0f);
  // A pitch of 2 plays the buffer in half the frames.
  std::vector<float> ramp;
  for (int i = 0; i < 8; ++i) ramp.insert(ramp.end(), {i * 0.1f, i * 0.1f});
  mixer.StopAll();
  mixer.Mix(out.data(), 40);
  mixer.Add(std::make_shared<const std::vector<float>>(ramp), 1, 2, false);
  mixer.Mix(out.data(), 6);
  EXPECT_NEAR(out[2 * 1], 0.2f, 1e-6f);
  EXPECT_NEAR(out[2 * 3], 0.6f, 1e-6f);
  EXPECT_EQ(out[2 * 4], 0.0f);
}

}  // namespace
