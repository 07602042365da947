// A 2D circle collider. It stays a circle under scale: the radius grows with the larger of the
// object's x and y scale.
#pragma once

#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void Describe(ComponentSchema<CircleCollider2D>& s) {
    s.Field("offset", static_cast<Vector2 CircleCollider2D::*>(&CircleCollider2D::offset))
        .Field("radius", &CircleCollider2D::radius);
  }

 protected:
  bool ContainsLocal(Vector2) const override { return false; }
  bool ContainsWorld(Vector2 worldPoint) const override;
};

}  // namespace Host
