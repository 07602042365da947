// Scene-wide 2D point tests.
#include "host/physics/Physics2D.h"

#include "host/loop/World.h"
#include "host/physics/Collider2D.h"

namespace Host {

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  std::vector<Collider2D*> found;
  auto* world = World::TryCurrent();
  if (!world) return found;
  for (Collider2D* collider : world->FindObjectsOfType<Collider2D>())
    if (mask.Contains(collider->gameObject()->layer) && collider->OverlapPoint(point)) found.push_back(collider);
  return found;
}

// Gathers every match before taking the first, so it costs as much as OverlapPointAll. The pointer
// does not keep the collider alive; hold a Handle to remember it across frames.
Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  auto all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Host
