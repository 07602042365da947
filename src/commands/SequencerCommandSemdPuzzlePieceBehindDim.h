// SemdPuzzlePieceBehindDim(pieceName): sends the piece back behind the tutorial's world dim. The data
// name keeps the authored misspelling; its log lines say SendPuzzlePieceBehindDim. Stops at once.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandSemdPuzzlePieceBehindDim : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "SendPuzzlePieceBehindDim"; }
  void Start() override;
};
