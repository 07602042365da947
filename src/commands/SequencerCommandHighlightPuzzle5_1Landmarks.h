// HighlightPuzzle5_1Landmarks(): fades in and highlights level 5-1's landmarks. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightPuzzle5_1Landmarks : public Host::SequencerCommand {
 public:
  void Start() override;
};
