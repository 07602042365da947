/*
 * Starts a single rotation coroutine on its own transform; the infinite duration means nothing has
 * to renew it later.
 */
#include "transition/Transition1.h"

#include <limits>

#include "effects/TransformEffects.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::Transition1)

namespace Velmora::Transition {

void Transition1::Start() {
  StartCoroutine(TransformEffects::Rotate(transform(), Host::Vector3(0, 25, 0), std::numeric_limits<float>::infinity()));
}

}  // namespace Velmora::Transition
