/*
 * Starts one endless tween when the component starts and leaves all further motion to the tween
 * library, with no per-frame code here.
 */
#include "effects/SimpleBounceEffect.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"

namespace Velmora {

// Both ends are fixed from the position read here, so the object must be placed before Start. From
// y 2 with displacement 0.5 it runs 2, 2.5, 2, taking two durations for a full cycle.
void SimpleBounceEffect::Start() {
  Host::Tweens::Move(transform(), transform().position() + displacement, duration)
      .SetEase(easeType)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void SimpleBounceEffect::Describe(Host::ComponentSchema<SimpleBounceEffect>& s) {
  s.Field("displacement", &SimpleBounceEffect::displacement);
  s.Field("duration", &SimpleBounceEffect::duration);
  s.Field("easeType", &SimpleBounceEffect::easeType);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::SimpleBounceEffect)
