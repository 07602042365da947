// Fits the fog sprite to its camera's aspect when it wakes and centres it on its parent.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
class Camera;
class Sprite;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class FogWindowScaleController : public Host::Component {
 public:
  Host::Handle<Host::Camera> fogCam;

  Host::Sprite* Sprite() const;
  void Awake() override;

  static void Describe(Host::ComponentSchema<FogWindowScaleController>& s);
};

}  // namespace Velmora
