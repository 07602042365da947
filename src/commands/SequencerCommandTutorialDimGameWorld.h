// TutorialDimGameWorld({string uiElement, ...}): dims the game world and the named interface
// elements. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandTutorialDimGameWorld : public Host::SequencerCommand {
 public:
  void Start() override;
};
