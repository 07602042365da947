// DisableInteractionWith(target {, CalloutEventType ...}): switches off one part of the puzzle
// screen's interaction (InteractionSwitch.h). Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandDisableInteractionWith : public Host::SequencerCommand {
 public:
  void Start() override;
};
