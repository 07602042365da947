// HideIndicatorArrow(): parks the pointer arrow off screen. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandHideIndicatorArrow : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "HideIndicatorArrow"; }
  void Start() override;
};
