// AltClueText(int clueId, string altTextName): switches a clue to one of its alternative texts. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandAltClueText : public Host::SequencerCommand {
 public:
  void Start() override;
};
