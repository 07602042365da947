// HighlightClueInterface(): pulses the clue panel; any parameters are ignored. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightClueInterface : public Host::SequencerCommand {
 public:
  void Start() override;
};
