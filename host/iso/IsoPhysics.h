// Iso ray casts against every active, enabled iso box collider of the current world.
#pragma once

#include <optional>

#include "host/math/Ray.h"
#include "host/math/Vector.h"
#include "host/physics/LayerMask.h"

namespace Host {

class Camera;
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
  static std::optional<IsoRaycastHit> Raycast(const Ray& worldRay, LayerMask mask) { return Raycast(worldRay, mask.value); }
  // Through a screen point (pixels, lower-left origin) of the camera.
  static std::optional<IsoRaycastHit> Raycast(const Camera& camera, Vector2 screenPoint, LayerMask mask = LayerMask::Everything());
};

}  // namespace Host
