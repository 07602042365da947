// Where a ray met a 3D collider.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Handle.h"

namespace Host {

class Collider;

struct RaycastHit {
  Vector3 point;
  float distance = 0;  // world units along the ray from its origin
  Handle<Collider> collider;
};

}  // namespace Host
