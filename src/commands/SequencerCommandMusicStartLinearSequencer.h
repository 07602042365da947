// MusicStartLinearSequencer(bool loop = false, bool shuffle = false): plays the music queue, in order
// or shuffled, once or looping. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicStartLinearSequencer : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicStartLinearSequencer"; }
  void Start() override;
};
