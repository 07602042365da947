// CancelHighlightColumns(): stops the column highlights. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandCancelHighlightColumns : public Host::SequencerCommand {
 public:
  void Start() override;
};
