// Frame-stepped animations of a transform made by hand, without tweens. Each call only builds the
// routine; run it on one of your components (StartCoroutine) and stop it there before destroying the
// transform (only Rotate notices a destroyed transform). Every step waits exactly one frame and
// allocates nothing.
#pragma once

#include <limits>

#include "effects/EaseType.h"
#include "host/core/Delegate.h"
#include "host/math/Vector.h"
#include "host/routines/Routine.h"

namespace Host {
class Transform;
}

namespace Velmora {

class TransformEffects {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // World position towards the target at `speed` units per second.
  static Host::Routine MoveToPosition(Host::Transform& targetTransform, Host::Vector3 targetPosition, float speed,
                                      Host::Action callback = {});
  // World position along an easing curve over `duration` seconds.
  static Host::Routine MoveToPosition(Host::Transform& sourceTransform, Host::Vector3 targetPosition, float duration,
                                      EaseType ease, Host::Action callback = {});
  // Local scale up to start x scaleMultiplier and back, at timeStep scale units per second.
  static Host::Routine Pulse(Host::Transform& transform, float scaleMultiplier, float timeStep);
  // Turns by `vector` degrees per second about the own axes until `duration` seconds have passed.
  static Host::Routine Rotate(Host::Transform& transform, Host::Vector3 vector, float duration, Host::Action callback = {});
  static Host::Routine Rotate(Host::Transform& transform, Host::Vector3 vector, float duration, float speedMultiplier,
                              Host::Action callback);
  // Local scale towards targetScale; a Condition that answers false ends it at once without the callback.
  static Host::Routine Scale(Host::Transform& transform, Host::Vector3 targetScale, float timeStep,
                             Host::Delegate<bool()> Condition, Host::Action Callback);
  static Host::Routine Scale(Host::Transform& transform, Host::Vector3 targetScale, float timeStep, Host::Action Callback);
  // Alternates every frame between base x - distance/2 and base x + distance/2 for `time` seconds.
  static Host::Routine Shake(Host::Transform& targetTransform, int distance, float time, Host::Action callback = {});
};

}  // namespace Velmora
