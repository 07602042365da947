/*
 * Registers the component and describes its two camera values by name; there is no other behaviour
 * here.
 */
#include "effects/IPhoneXCameraChanger.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::TolvennsPuzzle::IPhoneXCameraChanger)

namespace Velmora::TolvennsPuzzle {

void IPhoneXCameraChanger::Describe(Host::ComponentSchema<IPhoneXCameraChanger>& s) {
  s.Field("orthographicSize", &IPhoneXCameraChanger::orthographicSize).Field("position", &IPhoneXCameraChanger::position);
}

}  // namespace Velmora::TolvennsPuzzle
