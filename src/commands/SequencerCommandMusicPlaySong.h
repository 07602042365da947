// MusicPlaySong(string songName, string variationName, TransitionType transition, float timeOut, float
// timeIn): changes to a song. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicPlaySong : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicPlaySong"; }
  void Start() override;
};
