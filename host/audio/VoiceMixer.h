// Mixes the voices of an audio output into blocks of interleaved stereo float samples: per-voice
// volume, pitch, looping and pause, with short volume ramps so changes and stops do not click, and a
// soft limit so many loud voices together never clip.
//
// Threads: the voice calls come from the main thread, Mix from the audio device's own thread; one
// lock guards the voice list. Mix never allocates.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "host/audio/AudioOutput.h"

namespace Host {

class VoiceMixer {
 public:
  static constexpr int Channels = 2;
  // A volume change or a stop reaches its new level over this long.
  static constexpr float RampSeconds = 0.005f;
  // Interleaved stereo frames at the mixer's rate, shared with the output's cache.
  using Samples = std::shared_ptr<const std::vector<float>>;

  explicit VoiceMixer(int sampleRate);

  int sampleRate() const { return sampleRate_; }
  std::size_t VoiceCount() const;

  // A voice starts at its volume at once (the sound's own start is its attack).
  AudioOutput::VoiceId Add(Samples samples, float volume, float pitch, bool loop);
  void SetVolume(AudioOutput::VoiceId voice, float volume);
  void SetLoop(AudioOutput::VoiceId voice, bool loop);
  void SetPaused(AudioOutput::VoiceId voice, bool paused);
  // Ramps the voice down, then drops it.
  void Stop(AudioOutput::VoiceId voice);
  void StopAll();

  // Writes `frames` stereo frames to `out` (2 x frames floats), replacing what was there.
  void Mix(float* out, int frames);

  // Linear up to 0.8, then bending smoothly towards 1, never past it.
  static float SoftClip(float sample);

 private:
  struct Voice {
    AudioOutput::VoiceId id = AudioOutput::NoVoice;
    Samples samples;
    double position = 0;  // in frames
    float pitch = 1;
    float volume = 0;
    float target = 0;
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    bool done = false;
  };
  Voice* Find(AudioOutput::VoiceId voice);

  int sampleRate_;
  float rampStep_;
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  AudioOutput::VoiceId nextId_ = 1;
};

}  // namespace Host
