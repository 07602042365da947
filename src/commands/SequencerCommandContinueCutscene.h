// ContinueCutscene(): resumes the cutscene timeline that waits for this conversation. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandContinueCutscene : public Host::SequencerCommand {
 public:
  void Start() override;
};
