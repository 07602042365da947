/*
 * Passes a target volume and a time straight to the SoundManager instance, without going through
 * GrandCentralDispatch.
 */
#include "commands/SequencerCommandFadeAmbientSounds.h"

#include "audio/SoundManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandFadeAmbientSounds::Start() {
  Stop();
  if (ParameterCount() < 2) {
    LogError("Too few parameters. Expected: {0}(float targetVolume, float time)", SequencerCommandName());
  } else if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected: {0}(float targetVolume, float time)", SequencerCommandName());
  } else {
    // Text that is not a number falls back to volume 0.5 or time 0, so (abc, 2) asks for 0.5 over
    // 2.
    Velmora::Audio::SoundManager::Instance()->SetAmbientPlaylistVolume(GetParameterAsFloat(0, 0.5f),
                                                                       GetParameterAsFloat(1, 0.0f));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandFadeAmbientSounds)
