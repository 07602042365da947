// Grid points to grid-local world positions and back: world = (x * scale.x, y-level, y * scale.z)
// spread onto the x/z plane, plus an offset; the inverse rounds to the nearest grid point.
//
// A grid point (gx, gy) maps to (gx * scale.x, scale.y, gy * scale.z) + offset when spreadOntoXZ is
// set (floor grids lie on x/z), else to (gx * scale.x, gy * scale.y, 0) + offset. The inverse takes
// the nearest point, halves rounding to even, as the engine's RoundToInt does.
#pragma once

#include "host/grid/GridPoint2.h"
#include "host/math/Mathf.h"
#include "host/math/Vector.h"

namespace Host {

class LinearGridMap {
 public:
  LinearGridMap() = default;
  LinearGridMap(Vector3 scale, bool spreadOntoXZ, Vector3 offset = {}) : scale_(scale), xz_(spreadOntoXZ), offset_(offset) {}

  static LinearGridMap Identity() { return LinearGridMap({1, 1, 1}, false); }

  Vector3 GridToWorld(GridPoint2 p) const {
    if (xz_) return Vector3{p.x * scale_.x, scale_.y, p.y * scale_.z} + offset_;
    return Vector3{p.x * scale_.x, p.y * scale_.y, 0} + offset_;
  }
  GridPoint2 WorldToGrid(Vector3 world) const {
    const Vector3 local = world - offset_;
    const float gx = scale_.x != 0 ? local.x / scale_.x : 0;
    const float gy = xz_ ? (scale_.z != 0 ? local.z / scale_.z : 0) : (scale_.y != 0 ? local.y / scale_.y : 0);
    return {Mathf::RoundToInt(gx), Mathf::RoundToInt(gy)};
  }
  Vector3 scale() const { return scale_; }
  bool spreadOntoXZ() const { return xz_; }

 private:
  Vector3 scale_{1, 1, 1};
  bool xz_ = false;
  Vector3 offset_{};
};

}  // namespace Host
