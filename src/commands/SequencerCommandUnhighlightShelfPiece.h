// UnhighlightShelfPiece(string pieceName): ends that cell's pulse. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightShelfPiece : public Host::SequencerCommand {
 public:
  void Start() override;
};
