// HighlightGridOverlay(string pieceName) or HighlightGridOverlay(int x, int y): outlines the overlay
// cells of a placed piece, or one cell. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightGridOverlay : public Host::SequencerCommand {
 public:
  void Start() override;
};
