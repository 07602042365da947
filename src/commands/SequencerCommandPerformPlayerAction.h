// PerformPlayerAction(actionToPerform[, puzzlePiece]): performs a board action on the selection or on
// the named puzzle piece.
// Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandPerformPlayerAction : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "PerformPlayerAction"; }
  void Start() override;
};
