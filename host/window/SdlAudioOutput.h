// The audio stand-in's output on SDL2 audio: the default device at 48000 Hz, stereo float, fed by a
// VoiceMixer from SDL's audio thread. Clips sound their WAV file (read once, converted to the
// device format and kept) or their synthesized tone (rendered once and kept). A sound file that
// cannot be read logs one error naming it; its clip stays silent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/audio/AudioOutput.h"
#include "host/audio/VoiceMixer.h"

namespace Host {

class SdlAudioOutput : public AudioOutput {
 public:
  static constexpr int SampleRate = 48000;

  // Nothing, with a warning, when SDL has no audio device to open.
  static std::shared_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  VoiceId StartVoice(const AudioClipDefinition& clip, float volume, float pitch, bool loop) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void SetVoiceLoop(VoiceId voice, bool loop) override;
  void SetVoicePaused(VoiceId voice, bool paused) override;
  void StopVoice(VoiceId voice) override;

  const VoiceMixer& mixer() const { return mixer_; }

 private:
  SdlAudioOutput();
  static void Callback(void* self, std::uint8_t* stream, int bytes);
  // The clip's frames from the cache, loading them the first time; null when the clip cannot sound.
  VoiceMixer::Samples SamplesFor(const AudioClipDefinition& clip);

  VoiceMixer mixer_;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID
  std::map<std::string, VoiceMixer::Samples> cache_;  // by file or tone; null: could not be read (logged)
};

}  // namespace Host
