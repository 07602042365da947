/*
 * Starts the shared MusicSequencer on its queue.
 */
#include "commands/SequencerCommandMusicStartLinearSequencer.h"

#include "audio/MusicSequencer.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandMusicStartLinearSequencer::Start() {
  Stop();
  if (ParameterCount() > 2) {
    LogError("Too many Parameters. Expected: {0}(bool loop = false, bool shuffle = false)", SequencerCommandName());
    return;
  }
  // Missing parameters read as false: no parameters means in order and once, and a lone true means
  // looping without shuffling.
  Velmora::Audio::MusicSequencer::Instance().StartLinearSequencer(GetParameterAsBool(0, false), GetParameterAsBool(1, false));
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicStartLinearSequencer)
