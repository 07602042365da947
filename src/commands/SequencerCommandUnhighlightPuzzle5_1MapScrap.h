// UnhighlightPuzzle5_1MapScrap(): ends the map scrap's highlight. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightPuzzle5_1MapScrap : public Host::SequencerCommand {
 public:
  void Start() override;
};
