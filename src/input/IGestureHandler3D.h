// A handler over one 3D collider, whatever its recognizer type.
#pragma once

namespace Host {
class Collider;
}

namespace Velmora::Input {

class IGestureHandler3D {
 public:
  virtual ~IGestureHandler3D() = default;
  virtual void SetCollider(Host::Collider* collider) = 0;
};

}  // namespace Velmora::Input
