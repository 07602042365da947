// MusicAddSongToQueue(string songName, string variationName): adds a song variation to the music
// queue. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicAddSongToQueue : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicAddSongToQueue"; }
  void Start() override;
};
