/*
 * Stops the shared MusicSequencer's run through its queue. Parameters are refused with an error,
 * and the run then continues.
 */
#include "commands/SequencerCommandMusicStopLinearSequencer.h"

#include "audio/MusicSequencer.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandMusicStopLinearSequencer::Start() {
  Stop();
  if (ParameterCount() > 0) {
    LogError("Does not accept parameters");
    return;
  }
  Velmora::Audio::MusicSequencer::Instance().StopLinearSequencer();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicStopLinearSequencer)
