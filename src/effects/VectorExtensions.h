// Component-wise products of vectors.
#pragma once

#include "host/math/Vector.h"

namespace Velmora {

// Multiplies two vectors axis by axis into a new one, so (2, 3) and (4, 5) give (8, 15).
class VectorExtensions {
 public:
  static Host::Vector2 ComponentWiseMultiply(Host::Vector2 v, Host::Vector2 other) { return {v.x * other.x, v.y * other.y}; }
  static Host::Vector3 ComponentWiseMultiply(Host::Vector3 v, Host::Vector3 other) {
    return {v.x * other.x, v.y * other.y, v.z * other.z};
  }
};

}  // namespace Velmora
