// UnhighlightPuzzle5_1Border(): ends the border's highlight. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightPuzzle5_1Border : public Host::SequencerCommand {
 public:
  void Start() override;
};
