/*
 * Stops a sound effect by name through the sound manager; a count other than one is logged and no
 * sound is touched.
 */
#include "commands/SequencerCommandStopSoundEffect.h"

#include "audio/SoundManager.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandStopSoundEffect::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() == 0) {
    LogError("Too few Parameters. Expected: {0}(string soundEffect)", SequencerCommandName());
  } else if (ParameterCount() > 1) {
    LogError("Too many Parameters. Expected: {0}(string soundEffect)", SequencerCommandName());
  } else {
    // Unlike many sibling commands, no path here calls Stop, the error branches included.
    Velmora::Audio::SoundManager::Instance()->StopSoundEffect(GetParameter(0));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandStopSoundEffect)
