// Nearest-hit iso ray cast.
#include "host/iso/IsoPhysics.h"

#include "host/camera/Camera.h"
#include "host/iso/IsoBoxCollider.h"
#include "host/loop/World.h"

namespace Host {

// Tests a world ray against the current world's iso box colliders and keeps the nearest hit; the
// camera form builds such a ray from a screen point and ends up here.
std::optional<IsoRaycastHit> IsoPhysics::Raycast(const Ray& worldRay, int layerMask) {
  World* world = World::TryCurrent();
  if (!world) return std::nullopt;
  std::optional<IsoRaycastHit> best;
  for (IsoBoxCollider* collider : world->FindObjectsOfType<IsoBoxCollider>()) {
    if (!collider->enabled()) continue;
    const int layer = collider->gameObject()->layer;
    // Shifting by a negative or too large layer is undefined, so the range test comes first.
    if (layer < 0 || layer > 31 || (layerMask & (1 << layer)) == 0) continue;
    const auto distance = collider->Raycast(worldRay);
    // At equal distances the collider found first stays.
    if (distance && (!best || *distance < best->distance)) best = IsoRaycastHit{collider, collider->gameObject(), *distance};
  }
  return best;
}

std::optional<IsoRaycastHit> IsoPhysics::Raycast(const Camera& camera, Vector2 screenPoint, LayerMask mask) {
  return Raycast(camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), mask.value);
}

}  // namespace Host
