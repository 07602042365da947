// UnhighlightImageAlpha(string imageName): ends the image's pulse. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandUnhighlightImageAlpha : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "UnhighlightImageAlpha"; }
  void Start() override;
};
