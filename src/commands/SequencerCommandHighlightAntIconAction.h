// HighlightAntIconAction(AntIconFlag flag): pulses the ant-icon callout's button of that flag.
// Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightAntIconAction : public Host::SequencerCommand {
 public:
  void Start() override;
};
