// Keeps the camera on its object over the screen-overlay canvas, one world unit per screen pixel
// (centred on the screen, half its height as size), so gesture handlers of interface colliders can
// convert touches with it. The camera draws nothing: only the main camera draws.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::UI {

class HudCamera : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<HudCamera>&) {}

  void Fit();
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
};

}  // namespace Velmora::UI
