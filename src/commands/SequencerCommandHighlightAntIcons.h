// HighlightAntIcons(): pulses every live ant icon. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightAntIcons : public Host::SequencerCommand {
 public:
  void Start() override;
};
