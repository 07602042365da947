// SetClearPuppetsOnEnd(bool clearPuppetsOnEnd): whether the puppets leave their slots when the
// conversation ends. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandSetClearPuppetsOnEnd : public Host::SequencerCommand {
 public:
  void Start() override;
};
