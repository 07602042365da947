// UnhighlightPuzzle5_1EntranceAndExit(): ends the signs' highlight. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightPuzzle5_1EntranceAndExit : public Host::SequencerCommand {
 public:
  void Start() override;
};
