// Scene-wide ray tests.
#include "host/physics/Physics.h"

#include <algorithm>

#include "host/loop/World.h"
#include "host/physics/Collider.h"

namespace Host {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> hits;
  auto* world = World::TryCurrent();
  if (!world) return hits;
  for (Collider* collider : world->FindObjectsOfType<Collider>()) {
    // The mask is checked first, so colliders on other layers cost no ray test.
    if (!mask.Contains(collider->gameObject()->layer)) continue;
    RaycastHit hit;
    if (collider->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
  }
  // Stable, so hits at equal distances, such as several at 0 for a ray starting inside them, keep
  // the order in which the world listed their colliders.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// Tests every collider and sorts before taking the first; on a miss, hit is left untouched.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  auto hits = RaycastAll(ray, maxDistance, mask);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

}  // namespace Host
