// The overall volumes and the global mute of all sound. Volumes are factors from 0 to 1; a
// controller or voice sounds at its own volume times the matching master volume, and not at all
// while the mixer is muted.
#pragma once

namespace Host {

class AudioMixer {
 public:
  // Sound effects (sound groups).
  static float MasterVolume();
  static void SetMasterVolume(float volume);
  // Every playlist controller (music and ambience).
  static float PlaylistMasterVolume();
  static void SetPlaylistMasterVolume(float volume);
  static bool IsMixerMuted();
  static void SetMixerMuted(bool muted);
};

}  // namespace Host
