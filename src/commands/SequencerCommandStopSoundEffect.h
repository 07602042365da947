// StopSoundEffect(string soundEffect): stops the looping sound effect of that name. Stays active until
// the line is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandStopSoundEffect : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "StopSoundEffect"; }
  void Start() override;
};
