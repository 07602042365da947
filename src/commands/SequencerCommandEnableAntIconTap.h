// EnableAntIconTap(bool enable): switches the tapping of every ant icon. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandEnableAntIconTap : public Host::SequencerCommand {
 public:
  void Start() override;
};
