// A ray in world space, for hit tests: origin plus a unit direction.
#pragma once

#include "host/math/Vector.h"

namespace Host {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Host
