// BringPuzzlePieceAboveDim(string pieceName): lifts the piece above the tutorial's world dim. Stops at
// once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandBringPuzzlePieceAboveDim : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "BringPuzzlePieceAboveDim"; }
  void Start() override;
};
