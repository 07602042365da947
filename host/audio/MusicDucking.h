// Lowers the music while a sound plays over it: every playlist controller (music and ambience) is
// heard at the ducked volume from the call until the last ducking sound has ended or been stopped,
// then at full volume again. Several ducking sounds at once duck to the lowest of their volumes.
#pragma once

#include "host/audio/PlayingSound.h"
#include "host/objects/Handle.h"

namespace Host {

class MusicDucking {
 public:
  // The factor playlist voices are heard at while nothing ducks.
  static constexpr float FullVolume = 1.0f;
  static constexpr float DefaultDuckedVolume = 0.35f;

  // Ducks the music for as long as `sound` plays; an empty handle or a sound that has ended does nothing.
  static void DuckFor(const Handle<PlayingSound>& sound, float duckedVolume = DefaultDuckedVolume);
  // 1 while nothing ducks; else the lowest ducked volume of the sounds still playing.
  static float Factor();
  static bool IsDucking() { return Factor() < FullVolume; }

 private:
  friend class PlayingSound;
  // A ducking sound ended, stopped or went away.
  static void Release(const PlayingSound* sound);
};

}  // namespace Host
