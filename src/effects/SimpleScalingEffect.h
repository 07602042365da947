// An endless in-bounce yoyo of the local scale up to maxScale, started on Start.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class SimpleScalingEffect : public Host::Component {
 public:
  float maxScale = 1.1f;
  float duration = 1;

  void Start() override;

  static void Describe(Host::ComponentSchema<SimpleScalingEffect>& s);
};

}  // namespace Velmora
