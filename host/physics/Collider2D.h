// Base of the 2D colliders: a shape in the xy plane of its object's transform, tested against world
// points. A collider on an inactive object, or a disabled one, is never hit.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

class Collider2D : public Component {
 public:
  // Shape offset from the object's origin, in the object's local units.
  Vector2 offset;

  // The world point's x and y lie inside the shape (edges included); z is ignored.
  bool OverlapPoint(Vector2 worldPoint) const;

 protected:
  // The point in the collider's local space (offset not yet taken away).
  virtual bool ContainsLocal(Vector2 localPoint) const = 0;
  // Shapes that keep their form under scale (circles) test in world space instead.
  virtual bool ContainsWorld(Vector2 worldPoint) const;
};

}  // namespace Host
