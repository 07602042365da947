// COMMENTED_OUT(anything...): switches a command off in the dialogue data without deleting it. Reads
// nothing, does nothing, stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandCOMMENTED_OUT : public Host::SequencerCommand {
 public:
  void Start() override { Stop(); }
};
