// ShowClues() or ShowClues(int clueId, bool showAllClues): shows the clue panel. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandShowClues : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "ShowClues"; }
  void Start() override;
};
