// An endless yoyo move between the object's position and that position plus a displacement.
// Works in world space, so an object under an offset parent bounces around where it is seen.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/tween/Ease.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class SimpleBounceEffect : public Host::Component {
 public:
  Host::Vector3 displacement;
  float duration = 1;
  Host::Ease easeType = Host::Ease::Linear;

  void Start() override;

  static void Describe(Host::ComponentSchema<SimpleBounceEffect>& s);
};

}  // namespace Velmora
