/*
 * Passes a song name and a variation name to the shared MusicSequencer's queue. Both parameters
 * are required, and the names go on unchecked, so an empty one is not reported here.
 */
#include "commands/SequencerCommandMusicAddSongToQueue.h"

#include "audio/MusicSequencer.h"
#include "host/dialogue/SequencerCommandRegistry.h"

void SequencerCommandMusicAddSongToQueue::Start() {
  Stop();
  if (ParameterCount() < 2) {
    LogError("Too few parameters. Expected: {0}(string songName, string variationName)", SequencerCommandName());
  } else if (ParameterCount() > 2) {
    LogError("Too many parameters. Expected: {0}(string songName, string variationName)", SequencerCommandName());
  } else {
    Velmora::Audio::MusicSequencer::Instance().AddSongToQueue(GetParameter(0), GetParameter(1));
  }
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicAddSongToQueue)
