/*
 * Starts one endless tween in the parent's space, so the element keeps bouncing correctly while
 * its parent moves.
 */
#include "effects/SimpleUIBounceEffect.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora {

// The local position is read once, so layout changes made after Start do not shift the two ends.
// From local y 100 with displacement 10 it swings between 100 and 110.
void SimpleUIBounceEffect::Start() {
  Host::Tweens::LocalMove(transform(), transform().localPosition + displacement, duration, false)
      .SetEase(easeType)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void SimpleUIBounceEffect::Describe(Host::ComponentSchema<SimpleUIBounceEffect>& s) {
  s.Field("displacement", &SimpleUIBounceEffect::displacement);
  s.Field("duration", &SimpleUIBounceEffect::duration);
  s.Field("easeType", &SimpleUIBounceEffect::easeType);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::SimpleUIBounceEffect)
