// An axis-aligned box in world space: centre and extents (half the size).
#pragma once

#include <algorithm>

#include "host/math/Ray.h"
#include "host/math/Vector.h"

namespace Host {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  Bounds() = default;
  Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }

  bool Contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  void Encapsulate(Vector3 p) {
    const Vector3 lo{std::min(min().x, p.x), std::min(min().y, p.y), std::min(min().z, p.z)};
    const Vector3 hi{std::max(max().x, p.x), std::max(max().y, p.y), std::max(max().z, p.z)};
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // Slab test; the distance along the ray to the entry point, or false when it misses.
  bool IntersectRay(const Ray& ray, float& distance) const;
};

}  // namespace Host
