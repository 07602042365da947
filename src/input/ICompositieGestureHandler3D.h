// A handler over a list of 3D colliders (declared for owners; the composite kinds do not derive
// from it).
#pragma once

#include <vector>

namespace Host {
class Collider;
}

namespace Velmora::Input {

class ICompositieGestureHandler3D {
 public:
  virtual ~ICompositieGestureHandler3D() = default;
  virtual void AddCollider(Host::Collider* collider) = 0;
  virtual void SetColliders(const std::vector<Host::Collider*>& colliders) = 0;
};

}  // namespace Velmora::Input
