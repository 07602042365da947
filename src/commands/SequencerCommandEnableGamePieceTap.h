// EnableGamePieceTap(bool enable): switches the tapping of every board piece. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandEnableGamePieceTap : public Host::SequencerCommand {
 public:
  void Start() override;
};
