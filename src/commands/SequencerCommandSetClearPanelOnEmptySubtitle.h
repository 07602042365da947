// SetClearPanelOnEmptySubtitle(bool clear): whether a line with empty text hides the dialogue panel;
// a flag that does not convert counts as true. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandSetClearPanelOnEmptySubtitle : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "SetClearPanelOnEmptySubtitle"; }
  void Start() override;
};
