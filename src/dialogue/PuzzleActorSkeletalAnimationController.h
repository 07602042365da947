// Plays the skeletal animations of a puzzle actor. So far it keeps what it was last asked to play
// (body, animation, duration, loop); the bodies themselves come with the skeletal-animation stand-in.
#pragma once

#include <string>

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Dialogue {

class PuzzleActorSkeletalAnimationController : public Host::Component {
 public:
  std::string defaultSkeleton;
  std::string defaultAnimation;

  static void Describe(Host::ComponentSchema<PuzzleActorSkeletalAnimationController>& s) {
    s.Field("defaultSkeleton", &PuzzleActorSkeletalAnimationController::defaultSkeleton)
        .Field("defaultAnimation", &PuzzleActorSkeletalAnimationController::defaultAnimation);
  }

  // animationSkeletonName names one of the actor's bodies by its object name.
  void StartAnimation(const std::string& animationSkeletonName, const std::string& animationName, float duration, bool loop);

  const std::string& ActiveSkeleton() const { return activeSkeleton_; }
  const std::string& ActiveAnimation() const { return activeAnimation_; }
  float ActiveDuration() const { return activeDuration_; }
  bool IsLooping() const { return looping_; }

 private:
  std::string activeSkeleton_;
  std::string activeAnimation_;
  float activeDuration_ = 0;
  bool looping_ = false;
};

}  // namespace Velmora::Dialogue
