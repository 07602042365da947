// HideClues(bool hideEntireUI): hides the clue panel, or with true the whole clue UI. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandHideClues : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "HideClues"; }
  void Start() override;
};
