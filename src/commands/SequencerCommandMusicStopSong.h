// MusicStopSong(string songName, string variationName, TransitionType transition, float timeOut): stops
// a song. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicStopSong : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicStopSong"; }
  void Start() override;
};
