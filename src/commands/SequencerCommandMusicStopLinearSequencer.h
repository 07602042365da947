// MusicStopLinearSequencer(): stops playing the music queue. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandMusicStopLinearSequencer : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "MusicStopLinearSequencer"; }
  void Start() override;
};
