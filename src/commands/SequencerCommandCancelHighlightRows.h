// CancelHighlightRows(): stops the row highlights. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandCancelHighlightRows : public Host::SequencerCommand {
 public:
  void Start() override;
};
