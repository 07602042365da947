// ShowShelf(bool canHideShelf {, string pieceName, ...}): shows the piece shelf with every piece, or with the
// named ones in that order. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandShowShelf : public Host::SequencerCommand {
 public:
  void Start() override;
};
