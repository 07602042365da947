// HighlightShelf(): pulses the whole piece shelf. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightShelf : public Host::SequencerCommand {
 public:
  void Start() override;
};
