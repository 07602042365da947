// A 2D rectangle collider, centred on its offset, in its object's local units.
#pragma once

#include "host/physics/Collider2D.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  static void Describe(ComponentSchema<BoxCollider2D>& s) {
    s.Field("offset", static_cast<Vector2 BoxCollider2D::*>(&BoxCollider2D::offset))
        .Field("size", &BoxCollider2D::size);
  }

 protected:
  bool ContainsLocal(Vector2 p) const override {
    const Vector2 d = p - offset;
    return std::abs(d.x) <= size.x * 0.5f && std::abs(d.y) <= size.y * 0.5f;
  }
};

}  // namespace Host
