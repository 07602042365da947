// FadeInPuzzleActor(string actorName[, float duration]): has the level 5-1 script fade its protagonist in,
// over 1 second unless a duration is given. Stops at once.
#pragma once

#include "host/dialogue/SequencerCommand.h"

class SequencerCommandFadeInPuzzleActor : public Host::SequencerCommand {
 public:
  void Start() override;
};
