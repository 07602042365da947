// Scene-wide 2D point tests over every live 2D collider of the loaded scenes.
#pragma once

#include <vector>

#include "host/math/Vector.h"
#include "host/physics/LayerMask.h"

namespace Host {

class Collider2D;

class Physics2D {
 public:
  // The first collider (in scene order) that contains the point, among layers in the mask; or none.
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything());
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::Everything());
};

}  // namespace Host
