/*
 * Looks up a puzzle actor by name among the tracked instances and starts an animation on it. Start
 * checks the parameter count, finds the actor, then passes skeleton, animation, duration and loop
 * to its animation controller. A wrong count or an unknown name is logged and nothing plays.
 */
#include "commands/SequencerCommandPlayPuzzleActorAnimation.h"

#include "dialogue/PuzzleActor.h"
#include "framework/InstancesTracker.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::InstancesTracker;
using Velmora::Dialogue::PuzzleActor;

void SequencerCommandPlayPuzzleActorAnimation::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() < 3) {
    LogError("Not enough parameters. Expected input (string actorName, string skeletonAnimation, string animationName)");
    return;
  }
  if (ParameterCount() > 5) {
    LogError("Too many parameters. Expected input (string actorName, string skeletonAnimation, string animationName)");
    return;
  }
  const std::string actorName = GetParameter(0);
  // Parameters 3 and 4 are optional, hence the accepted count of 3 to 5. With three given, the
  // duration is 3 and the animation loops.
  const float duration = GetParameterAsFloat(3, 3.0f);
  const bool loop = GetParameterAsBool(4, true);
  PuzzleActor* actor = nullptr;
  // Names must match exactly; if two actors share one, the first in tracker order is used.
  for (PuzzleActor* candidate : InstancesTracker<PuzzleActor>::Instances()) {
    if (candidate->actorName == actorName) {
      actor = candidate;
      break;
    }
  }
  if (!actor) {
    LogError("Cannot find a puzzle actor for an actor named {0}", actorName);
    return;
  }
  // An actor without an animation controller has nothing to play.
  if (auto* animations = actor->Animations())
    animations->StartAnimation(GetParameter(1), GetParameter(2), duration, loop);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandPlayPuzzleActorAnimation)
