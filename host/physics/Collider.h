// Base of the 3D colliders, tested by rays. A collider on an inactive object, or a disabled one,
// is never hit.
#pragma once

#include "host/math/Ray.h"
#include "host/objects/Component.h"
#include "host/physics/RaycastHit.h"

namespace Host {

class Collider : public Component {
 public:
  // The nearest entry of the ray into the shape within maxDistance of the ray's origin. A ray that
  // starts inside the shape hits at its origin.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

 protected:
  virtual bool RaycastShape(const Ray& ray, RaycastHit& hit, float maxDistance) const = 0;
};

}  // namespace Host
