// UnhighlightPuzzle5_1Landmarks(): ends the landmarks' highlight. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightPuzzle5_1Landmarks : public Host::SequencerCommand {
 public:
  void Start() override;
};
