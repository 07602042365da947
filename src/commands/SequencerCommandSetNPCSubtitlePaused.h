// SetNPCSubtitlePaused(bool paused): pauses or resumes the line being shown. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandSetNPCSubtitlePaused : public Host::SequencerCommand {
 public:
  void Start() override;
};
