/*
 * Registers the cutscene counterpart, which describes a field of view in place of an orthographic
 * size.
 */
#include "effects/IPhoneXShotCameraChanger.h"

#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::TolvennsPuzzle::IPhoneXShotCameraChanger)

namespace Velmora::TolvennsPuzzle {

void IPhoneXShotCameraChanger::Describe(Host::ComponentSchema<IPhoneXShotCameraChanger>& s) {
  s.Field("fieldOfView", &IPhoneXShotCameraChanger::fieldOfView).Field("position", &IPhoneXShotCameraChanger::position);
}

}  // namespace Velmora::TolvennsPuzzle
