// An endless yoyo of the local position around where the element was when it started.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/tween/Ease.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class SimpleUIBounceEffect : public Host::Component {
 public:
  Host::Vector3 displacement;
  float duration = 1;
  Host::Ease easeType = Host::Ease::Linear;

  void Start() override;

  static void Describe(Host::ComponentSchema<SimpleUIBounceEffect>& s);
};

}  // namespace Velmora
