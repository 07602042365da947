// HighlightPiece(string pieceName): outlines one board piece. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightPiece : public Host::SequencerCommand {
 public:
  void Start() override;
};
