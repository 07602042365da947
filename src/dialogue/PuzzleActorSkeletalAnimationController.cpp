#include "dialogue/PuzzleActorSkeletalAnimationController.h"

namespace Velmora::Dialogue {

void PuzzleActorSkeletalAnimationController::StartAnimation(const std::string& animationSkeletonName,
                                                            const std::string& animationName, float duration, bool loop) {
  activeSkeleton_ = animationSkeletonName;
  activeAnimation_ = animationName;
  activeDuration_ = duration;
  looping_ = loop;
}

}  // namespace Velmora::Dialogue

HOST_REGISTER_COMPONENT(Velmora::Dialogue::PuzzleActorSkeletalAnimationController)
