/*
 * Changes the music through the shared MusicSequencer. Start requires exactly five parameters and
 * a known transition name; if either check fails, it logs an error and the music is left alone.
 */
#include "commands/SequencerCommandMusicPlaySong.h"

#include "audio/MusicSequencer.h"
#include "audio/TransitionType.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::Audio::TransitionType;

void SequencerCommandMusicPlaySong::Start() {
  Stop();
  if (ParameterCount() < 5) {
    LogError("Too few parameters. Expected: {0}(string songName, string variationName, TransitionType transition, "
             "float timeOut, float timeIn)",
             SequencerCommandName());
    return;
  }
  if (ParameterCount() > 5) {
    LogError("Too many parameters. Expected: {0}(string songName, string variationName, TransitionType transition, "
             "float timeOut, float timeIn)",
             SequencerCommandName());
    return;
  }
  const std::string songName = GetParameter(0);
  const std::string variationName = GetParameter(1);
  // The result is empty when the text names no TransitionType, so it must be tested before it is
  // dereferenced in the PlaySong call.
  const auto transition = GetEnumValueFromString<TransitionType>(GetParameter(2));
  // Unreadable times become 0 without an error, unlike an unknown transition, which ends the
  // command.
  const float timeOut = GetParameterAsFloat(3, 0.0f);
  const float timeIn = GetParameterAsFloat(4, 0.0f);
  if (!transition) {
    LogError("Invalid transition type: {0}", GetParameter(2));
    return;
  }
  Velmora::Audio::MusicSequencer::Instance().PlaySong(songName, variationName, *transition, timeOut, timeIn);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandMusicPlaySong)
