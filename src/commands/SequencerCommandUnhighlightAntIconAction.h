// UnhighlightAntIconAction(AntIconFlag flag): ends that button's pulse. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightAntIconAction : public Host::SequencerCommand {
 public:
  void Start() override;
};
