// DeselectAntIcon(): closes the ant-icon callout. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandDeselectAntIcon : public Host::SequencerCommand {
 public:
  void Start() override;
};
