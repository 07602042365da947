// HighlightPuzzle5_1Border(): highlights level 5-1's map border. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightPuzzle5_1Border : public Host::SequencerCommand {
 public:
  void Start() override;
};
