// A handler over one 2D collider, whatever its recognizer type.
#pragma once

namespace Host {
class Collider2D;
}

namespace Velmora::Input {

class IGestureHandler2D {
 public:
  virtual ~IGestureHandler2D() = default;
  virtual void SetCollider(Host::Collider2D* collider) = 0;
};

}  // namespace Velmora::Input
