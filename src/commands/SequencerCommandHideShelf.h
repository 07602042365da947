// HideShelf(bool canShowShelf): hides the piece shelf, keeping its show button with true; further parameters
// are ignored. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHideShelf : public Host::SequencerCommand {
 public:
  void Start() override;
};
