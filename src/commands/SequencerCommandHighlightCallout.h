// HighlightCallout(CalloutEventType action): pulses one button of the piece callout; further parameters
// are ignored. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightCallout : public Host::SequencerCommand {
 public:
  void Start() override;
};
