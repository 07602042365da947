// UnhighlightClueInterface(): ends the clue panel's pulse. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightClueInterface : public Host::SequencerCommand {
 public:
  void Start() override;
};
