// The link from one voice of the audio stand-in (a playlist controller's clip, a playing sound) to
// the installed AudioOutput: it starts, changes and stops the output's voice and applies the mixer.
//
// The owner gives its own volume (its own mute already applied); the voice sends the heard volume,
// own volume x the master volume of its kind (playlists also x the music ducking), 0 while the mixer
// is muted, and sends it again whenever the mixer or the ducking changes. Destroying the voice stops it. Without an installed output, or for a
// clip without sound, every call does nothing.
#pragma once

#include "host/audio/AudioDefinitions.h"
#include "host/audio/AudioOutput.h"

namespace Host {

enum class AudioVoiceKind { SoundEffect, Playlist };

class AudioVoice {
 public:
  explicit AudioVoice(AudioVoiceKind kind);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // The output has a voice sounding (or paused) for this one.
  bool IsSounding() const { return id_ != AudioOutput::NoVoice; }
  // What the player should hear now: own volume x master volume, 0 while the mixer is muted.
  float HeardVolume() const;

  // Stops any clip still sounding, then starts this one; pitch 1 plays it as recorded.
  void Start(const AudioClipDefinition& clip, float ownVolume, bool loop, float pitch = 1);
  void SetVolume(float ownVolume);
  void SetLoop(bool loop);
  void SetPaused(bool paused);
  void Stop();

  // The mixer changed: every live voice sends its heard volume again.
  static void RefreshAll();
  // The output changed: every voice forgets its output voice without calling it.
  static void ForgetAll();

 private:
  void SendVolume();

  AudioVoiceKind kind_;
  AudioOutput::VoiceId id_ = AudioOutput::NoVoice;
  float ownVolume_ = 1;
  float sentVolume_ = -1;
  bool paused_ = false;
};

}  // namespace Host
