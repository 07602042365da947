// Rotations. The board is 2D-isometric, so most rotations are about z, but transforms keep full 3D.
#pragma once

#include "host/math/Vector.h"

namespace Host {

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Degrees, applied z first, then x, then y (the engine's order).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  Vector3 eulerAngles() const;  // degrees in [0, 360)

  Quaternion operator*(Quaternion o) const;
  // Inline: every drawn vertex of the world goes through one.
  Vector3 operator*(Vector3 v) const {
    const Vector3 u{x, y, z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  bool operator==(Quaternion o) const;
  bool operator!=(Quaternion o) const { return !(*this == o); }
};

}  // namespace Host
