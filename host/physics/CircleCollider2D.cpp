// The circle point test in world space.
#include "host/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

bool CircleCollider2D::ContainsWorld(Vector2 worldPoint) const {
  const Transform& t = transform();
  const Vector3 centre = t.TransformPoint(Vector3(offset));
  const Vector3 scale = t.lossyScale();
  // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (2, -3) gives
  // 1.5. Comparing squares below needs no square root and counts the rim as inside.
  const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  return (worldPoint - centre.xy()).sqrMagnitude() <= r * r;
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CircleCollider2D)
