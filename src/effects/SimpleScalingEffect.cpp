/*
 * Hands the object's scale to one endless tween on start, with no per-frame code of its own.
 */
#include "effects/SimpleScalingEffect.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora {

// maxScale is an absolute target for all three axes, not a factor: an object at (2, 1, 1) moves
// toward (1.1, 1.1, 1.1), so its x shrinks while y and z grow.
void SimpleScalingEffect::Start() {
  Host::Tweens::LocalScale(transform(), Host::Vector3(maxScale, maxScale, maxScale), duration)
      .SetEase(Host::Ease::InBounce)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void SimpleScalingEffect::Describe(Host::ComponentSchema<SimpleScalingEffect>& s) {
  s.Field("maxScale", &SimpleScalingEffect::maxScale);
  s.Field("duration", &SimpleScalingEffect::duration);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::SimpleScalingEffect)
