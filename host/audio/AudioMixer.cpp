// The overall volumes and the global mute of all sound.
#include "host/audio/AudioMixer.h"

#include "host/audio/AudioLog.h"
#include "host/audio/AudioVoice.h"
#include "host/core/Statics.h"
#include "host/math/Mathf.h"

namespace Host {

namespace {
// Holds the two master volumes and the mute flag in one shared state. Each setter stores its value
// first, then logs it, and calls AudioVoice::RefreshAll last, so voices that read the mixer during
// the refresh find the new value.
struct MixerState {
  float master = 1;
  float playlistMaster = 1;
  bool muted = false;
};
// The reset is registered on first use and puts back full volumes, unmuted.
MixerState& State() {
  static MixerState state;
  static StaticReset reset([] { state = MixerState{}; });
  return state;
}
}  // namespace

float AudioMixer::MasterVolume() { return State().master; }
void AudioMixer::SetMasterVolume(float volume) {
  // Out-of-range input is clamped, not refused: 1.5 is stored and logged as 1.
  State().master = Mathf::Clamp01(volume);
  AudioLog::RecordFormat("AudioMixer: SetMasterVolume {0}", State().master);
  AudioVoice::RefreshAll();
}
float AudioMixer::PlaylistMasterVolume() { return State().playlistMaster; }
void AudioMixer::SetPlaylistMasterVolume(float volume) {
  State().playlistMaster = Mathf::Clamp01(volume);
  AudioLog::RecordFormat("AudioMixer: SetPlaylistMasterVolume {0}", State().playlistMaster);
  AudioVoice::RefreshAll();
}
bool AudioMixer::IsMixerMuted() { return State().muted; }
void AudioMixer::SetMixerMuted(bool muted) {
  // Kept apart from the volumes, so unmuting needs no saved levels to restore.
  State().muted = muted;
  AudioLog::RecordFormat("AudioMixer: SetMixerMuted {0}", muted);
  AudioVoice::RefreshAll();
}

}  // namespace Host
