// A handler over an ordered list of 2D colliders (declared for owners; the composite kinds do not
// derive from it).
#pragma once

#include <vector>

namespace Host {
class Collider2D;
}

namespace Velmora::Input {

class ICompositeGestureHandler2D {
 public:
  virtual ~ICompositeGestureHandler2D() = default;
  virtual void AddCollider(Host::Collider2D* collider) = 0;
  virtual void SetColliders(const std::vector<Host::Collider2D*>& colliders) = 0;
};

}  // namespace Velmora::Input
