/*
 * Stops a named song variation through the shared MusicSequencer. Exactly four parameters are
 * required, and a wrong count or an unknown transition name is logged before the sequencer is
 * touched.
 */
#include "commands/SequencerCommandMusicStopSong.h"

#include "audio/MusicSequencer.h"
#include "audio/TransitionType.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::Audio::TransitionType;

void SequencerCommandMusicStopSong::Start() {
  Stop();
  if (ParameterCount() < 4) {
    LogError("Too few parameters. Expected: {0}(string songName, string variationName, TransitionType transition, "
             "float timeOut)",
             SequencerCommandName());
    return;
  }
  if (ParameterCount() > 4) {
    LogError("Too many parameters. Expected: {0}(string songName, string variationName, TransitionType transition, "
             "float timeOut)",
             SequencerCommandName());
    return;
  }
  const std::string songName = GetParameter(0);
  const std::string variationName = GetParameter(1);
  // Holds no value for an unknown name, so the check below has to stay ahead of the dereference in
  // StopSong.
  const auto transition = GetEnumValueFromString<TransitionType>(GetParameter(2));
  // A time that can't be read counts as 0 and raises no error.
  const float timeOut = GetParameterAsFloat(3, 0.0f);
  if (!transition) {
    LogError("Invalid transition type: {0}", GetParameter(2));
    return;
  }
  Velmora::Audio::MusicSequencer::Instance().StopSong(songName, variationName, *transition, timeOut);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicStopSong)
