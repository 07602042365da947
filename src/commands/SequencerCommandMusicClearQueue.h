// MusicClearQueue(): empties the music queue. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicClearQueue : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicClearQueue"; }
  void Start() override;
};
