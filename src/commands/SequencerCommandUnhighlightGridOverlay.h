// UnhighlightGridOverlay(string pieceName) or UnhighlightGridOverlay(int x, int y): ends those
// outlines. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightGridOverlay : public Host::SequencerCommand {
 public:
  void Start() override;
};
