// UnhighlightShelf(): ends the shelf's pulse. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightShelf : public Host::SequencerCommand {
 public:
  void Start() override;
};
