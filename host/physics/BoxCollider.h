// A 3D box collider: centre and size in its object's local units, turned and scaled with it.
#pragma once

#include "host/math/Bounds.h"
#include "host/physics/Collider.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

class BoxCollider : public Collider {
 public:
  Vector3 center;
  Vector3 size{1, 1, 1};

  // The world-space box around the turned shape.
  Bounds bounds() const;

  static void Describe(ComponentSchema<BoxCollider>& s) {
    s.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
  }

 protected:
  bool RaycastShape(const Ray& ray, RaycastHit& hit, float maxDistance) const override;
};

}  // namespace Host
