// EnableInteractionWith(target {, CalloutEventType ...}): switches on one part of the puzzle screen's
// interaction (InteractionSwitch.h). Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandEnableInteractionWith : public Host::SequencerCommand {
 public:
  void Start() override;
};
