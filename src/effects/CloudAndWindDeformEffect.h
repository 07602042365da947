// A cloud's slow breathing: its vertical scale changes by a randomly wandering rate, kept within bounds.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class CloudAndWindDeformEffect : public Host::Component {
 public:
  float minYScale = 0.9f;
  float maxYScale = 1.1f;
  float maxYScaleRate = 0.002f;
  float yScaleRateChangePerFrame = 0.0005f;
  float yScaleRate = 0;  // change of the vertical scale per frame

  void Update() override;

  static void Describe(Host::ComponentSchema<CloudAndWindDeformEffect>& s);
};

}  // namespace Velmora
