// A character standing in a puzzle scene, found by its dialogue actor name among the live actors
// (InstancesTracker<PuzzleActor>, from wake to destruction, in the order they woke). So far only
// what the sequencer commands use: the name and the animation controller on the same object.
#pragma once

#include <string>

#include "dialogue/PuzzleActorSkeletalAnimationController.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Dialogue {

class PuzzleActor : public Host::Component {
 public:
  std::string actorName;

  static void Describe(Host::ComponentSchema<PuzzleActor>& s) { s.Field("actorName", &PuzzleActor::actorName); }

  void Awake() override;
  void OnDestroy() override;

  // Whether a tap on the actor runs its tap callback.
  bool IsTapEnabled() const { return tapEnabled_; }
  void EnableTap(bool enable) { tapEnabled_ = enable; }

  // The controller on the same object, taken at wake; null when the object has none.
  PuzzleActorSkeletalAnimationController* Animations() const { return animations_.Get(); }

 private:
  Host::Handle<PuzzleActorSkeletalAnimationController> animations_;
  bool tapEnabled_ = false;
};

}  // namespace Velmora::Dialogue
