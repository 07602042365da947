/*
 * Interpolation, bounded steps and angles for the float vectors. Lerp holds t to 0..1 while
 * LerpUnclamped runs past the ends, and MoveTowards returns the target itself once it is within
 * reach.
 */
#include "host/math/Vector.h"

#include "host/math/Mathf.h"

namespace Host {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
  t = Mathf::Clamp01(t);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
  const Vector2 d = target - current;
  const float dist = d.magnitude();
  // The zero test matters when maxDistance is negative: the first test then fails at the target,
  // and d / dist would be 0 / 0.
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + d / dist * maxDistance;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  // A zero vector has no direction, so the angle is reported as 0.
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
  const Vector3 d = target - current;
  const float dist = d.magnitude();
  if (dist <= maxDistance || dist == 0.0f) return target;
  // From (0, 0, 0) towards (3, 4, 0) by 1: dist is 5, so the result is (0.6, 0.8, 0).
  return current + d / dist * maxDistance;
}

}  // namespace Host
