/*
 * Clips the ray against one pair of faces at a time, narrowing the range of distances tMin..tMax
 * until it is empty or all three axes are done.
 */
#include "host/math/Bounds.h"

#include <cmath>
#include <limits>

namespace Host {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  float tMin = -std::numeric_limits<float>::infinity();
  float tMax = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const Vector3 lo3 = min(), hi3 = max();
  const float lo[3] = {lo3.x, lo3.y, lo3.z};
  const float hi[3] = {hi3.x, hi3.y, hi3.z};
  for (int i = 0; i < 3; ++i) {
    // Parallel to these faces, so dividing would give infinities or NaN. The ray only has to start
    // between them, faces included.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i];
    float t2 = (hi[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (tMax < 0) return false;
  // A negative tMin means the origin is already inside, so the entry distance is 0.
  distance = tMin >= 0 ? tMin : 0.0f;
  return true;
}

}  // namespace Host
