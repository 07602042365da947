// TutorialUnDimGameWorld(): lifts the world dim. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandTutorialUnDimGameWorld : public Host::SequencerCommand {
 public:
  void Start() override;
};
