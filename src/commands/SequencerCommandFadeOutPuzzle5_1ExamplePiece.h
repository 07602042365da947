// FadeOutPuzzle5_1ExamplePiece(): fades out level 5-1's example piece. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandFadeOutPuzzle5_1ExamplePiece : public Host::SequencerCommand {
 public:
  void Start() override;
};
