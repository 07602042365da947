// UnhighlightIsoTile(string isoTileName): ends that tile's highlight. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandUnhighlightIsoTile : public Host::SequencerCommand {
 public:
  void Start() override;
};
