// The shared part of the 3D ray test.
#include "host/physics/Collider.h"

#include <cmath>

namespace Host {

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!isActiveAndEnabled() || !(maxDistance >= 0)) return false;
  if (!RaycastShape(ray, hit, maxDistance)) return false;
  hit.collider = Handle<Collider>(const_cast<Collider*>(this));
  return true;
}

}  // namespace Host
