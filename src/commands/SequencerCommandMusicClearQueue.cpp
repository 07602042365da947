/*
 * Empties the queue of the shared MusicSequencer. A call with parameters is logged and leaves the
 * queue as it was.
 */
#include "commands/SequencerCommandMusicClearQueue.h"

#include "audio/MusicSequencer.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandMusicClearQueue::Start() {
  Stop();
  if (ParameterCount() > 0) {
    LogError("Does not accept parameters");
    return;
  }
  Velmora::Audio::MusicSequencer::Instance().ClearQueue();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicClearQueue)
