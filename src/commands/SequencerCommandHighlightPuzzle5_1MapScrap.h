// HighlightPuzzle5_1MapScrap(): fades in and highlights level 5-1's map scrap. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightPuzzle5_1MapScrap : public Host::SequencerCommand {
 public:
  void Start() override;
};
