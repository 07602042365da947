// HighlightPuzzle5_1EntranceAndExit(): fades in and highlights level 5-1's entrance and exit signs.
// Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightPuzzle5_1EntranceAndExit : public Host::SequencerCommand {
 public:
  void Start() override;
};
