/*
 * Builds rotations from angles, combines and blends them, and turns them back into angles. Euler()
 * and eulerAngles() rely on the same y * x * z product, so a change to one needs the matching
 * change in the other. The formulas expect unit quaternions.
 */
#include "host/math/Quaternion.h"

#include <cmath>

#include "host/math/Mathf.h"

namespace Host {

// The axis needs no unit length but must be longer than 1e-5, below which normalized() returns
// zero. 90 degrees about z gives about {0, 0, 0.707, 0.707}.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const Quaternion qx = AngleAxis(xDeg, Vector3::right());
  const Quaternion qy = AngleAxis(yDeg, Vector3::up());
  const Quaternion qz = AngleAxis(zDeg, Vector3::forward());
  // The rightmost factor reaches a vector first, so reordering this product changes the rotation.
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
          w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

bool Quaternion::operator==(Quaternion o) const {
  const float dot = x * o.x + y * o.y + z * o.z + w * o.w;
  // q and -q are the same rotation, hence fabs. Rotations less than about 0.16 degrees apart
  // compare equal.
  return std::fabs(dot) > 1.0f - 1e-6f;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // Negating b keeps its rotation but makes the blend take the shorter arc.
  if (dot < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    dot = -dot;
  }
  // For nearly equal rotations sin(theta) is close to 0 and the division below loses precision, so
  // blend linearly and restore unit length.
  if (dot > 0.9995f) {
    Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    const float m = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
    return {r.x / m, r.y / m, r.z / m, r.w / m};
  }
  const float theta = std::acos(dot);
  const float s = std::sin(theta);
  const float wa = std::sin((1 - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): rotation = Ry * Rx * Rz.
  const float sinX = Mathf::Clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
  float ex, ey, ez;
  ex = std::asin(sinX);
  // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so y
  // takes the whole turn and z is 0.
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0.0f;
  }
  auto wrap = [](float rad) {
    float d = rad * Mathf::Rad2Deg;
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Keeps rounding noise from showing as a full turn: -0.0001 becomes 359.9999 above, then 0.
    if (d >= 359.9995f) d = 0.0f;
    return d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace Host
