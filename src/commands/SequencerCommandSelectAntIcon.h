// SelectAntIcon(int xGridPos, int yGridPos): selects the ant icon standing on that cell. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandSelectAntIcon : public Host::SequencerCommand {
 public:
  void Start() override;
};
