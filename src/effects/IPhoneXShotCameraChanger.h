// Camera values for one phone model, kept on cutscene shots: a field of view and a position.
// Nothing reads them; the camera is never changed from here.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::TolvennsPuzzle {

class IPhoneXShotCameraChanger : public Host::Component {
 public:
  float fieldOfView = 0;
  Host::Vector3 position;

  static void Describe(Host::ComponentSchema<IPhoneXShotCameraChanger>& s);
};

}  // namespace Velmora::TolvennsPuzzle
