// HighlightShelfPiece(string pieceName): pulses one piece's cell in the shelf. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightShelfPiece : public Host::SequencerCommand {
 public:
  void Start() override;
};
