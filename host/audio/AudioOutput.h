// Where the audio stand-in's voices become sound: one output installed for the process (the game
// window installs its SDL output when it opens). With none installed everything stays silent, as in
// headless runs and tests; the stand-in's timing and log are the same either way.
//
// The stand-in calls the output whenever a playlist clip or a sound starts, changes volume (fades,
// mute, the mixer's master volumes and global mute), pauses, resumes or stops. The volume given is
// what the player should hear, master volumes and mutes already applied. The output plays a clip's
// sound file or tone from its start; the stand-in decides when it ends, by the clip's length.
// All calls come from the main thread.
#pragma once

#include <cstdint>
#include <memory>

#include "host/audio/AudioDefinitions.h"

namespace Host {

class AudioOutput {
 public:
  using VoiceId = std::uint32_t;
  static constexpr VoiceId NoVoice = 0;

  virtual ~AudioOutput() = default;

  // NoVoice when the clip cannot sound (a broken sound file: logged by the output).
  virtual VoiceId StartVoice(const AudioClipDefinition& clip, float volume, float pitch, bool loop) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
  virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
  virtual void StopVoice(VoiceId voice) = 0;

  // Replaces the installed output (nullptr: silence). Voices started on the old output are
  // forgotten, not moved: they stay silent until their owners start a new clip.
  static void Install(std::shared_ptr<AudioOutput> output);
  static AudioOutput* Installed();
};

}  // namespace Host
