// Scene-wide 3D hit tests over every live 3D collider of the loaded scenes.
#pragma once

#include <vector>

#include "host/math/Ray.h"
#include "host/physics/LayerMask.h"
#include "host/physics/RaycastHit.h"

namespace Host {

class Physics {
 public:
  // The nearest hit within maxDistance among colliders whose object's layer is in the mask.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask = LayerMask::Everything());
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance,
                                            LayerMask mask = LayerMask::Everything());
};

}  // namespace Host
