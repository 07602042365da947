// Camera values for one phone model, kept on puzzle scenes' cameras: an orthographic size and a
// position. Nothing reads them; the camera is never changed from here.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::TolvennsPuzzle {

class IPhoneXCameraChanger : public Host::Component {
 public:
  float orthographicSize = 0;
  Host::Vector3 position;

  static void Describe(Host::ComponentSchema<IPhoneXCameraChanger>& s);
};

}  // namespace Velmora::TolvennsPuzzle
