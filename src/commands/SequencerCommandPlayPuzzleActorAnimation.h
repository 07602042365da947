// PlayPuzzleActorAnimation(string actorName, string skeletonAnimation, string animationName[, float
// duration = 3[, bool loop = true]]): plays an animation of a puzzle actor. Stays active until the line is left.
#pragma once

#include "sequencer/DravoSequencerCommand.h"

class SequencerCommandPlayPuzzleActorAnimation : public DravoSequencerCommand {
 public:
  std::string_view SequencerCommandName() const override { return "PlayPuzzleActorAnimation"; }
  void Start() override;
};
