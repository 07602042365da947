// Ray against iso box: the world ray is taken into iso space (same parameter) and slab-tested there.
#include "host/iso/IsoBoxCollider.h"

#include <algorithm>
#include <limits>

#include "host/iso/IsoProjection.h"
#include "host/iso/IsoTransform.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Host::IsoBoxCollider)

namespace Host {

void IsoBoxCollider::Describe(ComponentSchema<IsoBoxCollider>& s) {
  s.Field("center", &IsoBoxCollider::center);
  s.Field("size", &IsoBoxCollider::size);
}

Vector3 IsoBoxCollider::MinCorner() const {
  const auto* iso = GetComponent<IsoTransform>();
  return (iso ? iso->position : Vector3{}) + center;
}

Vector3 IsoBoxCollider::Extent() const {
  if (size) return *size;
  const auto* iso = GetComponent<IsoTransform>();
  return iso ? iso->size : Vector3::one();
}

std::optional<float> IsoBoxCollider::Raycast(const Ray& worldRay) const {
  const Vector3 o = IsoProjection::WorldToIso(worldRay.origin);
  const Vector3 d = IsoProjection::WorldDirectionToIso(worldRay.direction);
  const Vector3 lo = MinCorner(), hi = lo + Extent();
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  const float os[3] = {o.x, o.y, o.z}, ds[3] = {d.x, d.y, d.z}, los[3] = {lo.x, lo.y, lo.z}, his[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (ds[axis] == 0) {
      if (os[axis] < los[axis] || os[axis] > his[axis]) return std::nullopt;
      continue;
    }
    float t1 = (los[axis] - os[axis]) / ds[axis], t2 = (his[axis] - os[axis]) / ds[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return std::nullopt;
  }
  // The world direction is a unit vector, so the shared parameter is the world distance.
  return tMin;
}

}  // namespace Host
