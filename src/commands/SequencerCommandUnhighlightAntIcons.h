// UnhighlightAntIcons(): ends the pulse of every live ant icon. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightAntIcons : public Host::SequencerCommand {
 public:
  void Start() override;
};
