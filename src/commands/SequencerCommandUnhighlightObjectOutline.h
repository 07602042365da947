// UnhighlightObjectOutline(string objectName): ends a scene object's outline. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandUnhighlightObjectOutline : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "UnhighlightObjectOutline"; }
  void Start() override;
};
