// The box ray test, done in the box's local space so turned and scaled boxes need no extra case.
#include "host/physics/BoxCollider.h"

#include <cmath>

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

Bounds BoxCollider::bounds() const {
  const Transform& t = transform();
  Bounds b(t.TransformPoint(center), Vector3::zero());
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner{center.x + size.x * ((i & 1) ? 0.5f : -0.5f), center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                         center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
    b.Encapsulate(t.TransformPoint(corner));
  }
  return b;
}

bool BoxCollider::RaycastShape(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  const Transform& t = transform();
  const Vector3 localOrigin = t.InverseTransformPoint(ray.origin);
  const Vector3 localAhead = t.InverseTransformPoint(ray.origin + ray.direction);
  const Vector3 localDirection = localAhead - localOrigin;  // one world unit of travel, in local units
  if (!std::isfinite(localDirection.x) || !std::isfinite(localDirection.y) || !std::isfinite(localDirection.z))
    return false;
  // Slab test with the ray parameter in world units.
  float tMin = 0, tMax = maxDistance;
  const float o[3] = {localOrigin.x - center.x, localOrigin.y - center.y, localOrigin.z - center.z};
  const float d[3] = {localDirection.x, localDirection.y, localDirection.z};
  const float h[3] = {std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f, std::abs(size.z) * 0.5f};
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < -h[axis] || o[axis] > h[axis]) return false;
      continue;
    }
    float t1 = (-h[axis] - o[axis]) / d[axis];
    float t2 = (h[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  hit.distance = tMin;
  hit.point = ray.GetPoint(tMin);
  return true;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::BoxCollider)
