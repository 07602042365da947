// HighlightIsoTile(string isoTileName): highlights one floor or wall tile. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandHighlightIsoTile : public Host::SequencerCommand {
 public:
  void Start() override;
};
