// HighlightColumns({int colIndex, ...}): highlights the floor grid's columns in turn, every column
// without parameters. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightColumns : public Host::SequencerCommand {
 public:
  void Start() override;
};
