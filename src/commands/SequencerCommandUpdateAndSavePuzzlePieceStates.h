// UpdateAndSavePuzzlePieceStates(): has the puzzle copy every piece's placement into the save and
// write it. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandUpdateAndSavePuzzlePieceStates : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "UpdateAndSavePuzzlePieceStates"; }
  void Start() override;
};
