// The shared part of the 2D point test: activity and the world-to-local step.
#include "host/physics/Collider2D.h"

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!isActiveAndEnabled()) return false;
  return ContainsWorld(worldPoint);
}

bool Collider2D::ContainsWorld(Vector2 worldPoint) const {
  const Transform& t = transform();
  // Project onto the collider's own plane: take the point at the collider's depth.
  const Vector3 local = t.InverseTransformPoint({worldPoint.x, worldPoint.y, t.position().z});
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  return ContainsLocal(local.xy());
}

}  // namespace Host
