/*
 * Forwards each audio call to its hook in one shared table and skips hooks that are unset.
 */
#include "framework/EngineAudio.h"

namespace Velmora {

EngineAudio::Hooks& EngineAudio::Bindings() {
  // Built on first use, so hooks can be installed even during static initialisation.
  static Hooks hooks;
  return hooks;
}

void EngineAudio::InitAudio(const Audio::AudioConfig& config) {
  if (Bindings().initAudio) Bindings().initAudio(config);
}

void EngineAudio::StartMusic(const Audio::AudioConfig& config) {
  if (Bindings().startMusic) Bindings().startMusic(config);
}

void EngineAudio::StopCurrentSong(float fadeOutSeconds) {
  if (Bindings().stopCurrentSong) Bindings().stopCurrentSong(fadeOutSeconds);
}

}  // namespace Velmora
