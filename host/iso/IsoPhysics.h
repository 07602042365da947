// Iso ray casts against every active, enabled iso box collider of the current world.
#pragma once

#include <optional>

#include "host/math/Ray.h"

namespace Host {

class GameObject;
class IsoBoxCollider;

struct IsoRaycastHit {
  IsoBoxCollider* collider = nullptr;
  GameObject* gameObject = nullptr;
  float distance = 0;  // world units along the ray
};

class IsoPhysics {
 public:
  static constexpr int AllLayers = ~0;
  // The nearest hit whose object's layer is in the mask (bit 1 << layer); nothing on a miss.
  static std::optional<IsoRaycastHit> Raycast(const Ray& worldRay, int layerMask = AllLayers);
};

}  // namespace Host
