// EnableActorTap(string actorName, bool enable): makes a puzzle actor tappable or not. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandEnableActorTap : public Host::SequencerCommand {
 public:
  void Start() override;
};
