// HighlightRows({int rowIndex, ...}): highlights the floor grid's rows in turn, every row without
// parameters. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightRows : public Host::SequencerCommand {
 public:
  void Start() override;
};
