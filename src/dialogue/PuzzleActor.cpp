#include "dialogue/PuzzleActor.h"

#include "framework/InstancesTracker.h"

namespace Velmora::Dialogue {

void PuzzleActor::Awake() {
  animations_ = Host::Handle<PuzzleActorSkeletalAnimationController>(GetComponent<PuzzleActorSkeletalAnimationController>());
  InstancesTracker<PuzzleActor>::Register(this);
}

void PuzzleActor::OnDestroy() { InstancesTracker<PuzzleActor>::Deregister(this); }

}  // namespace Velmora::Dialogue

HOST_REGISTER_COMPONENT(Velmora::Dialogue::PuzzleActor)
