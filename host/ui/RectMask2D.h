// Clips what an interface element's children draw, and where they take pointers, to the element's
// own rectangle (a scrolling list's viewport, say). Masks nest: a child of two masks shows only where
// both rectangles overlap.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;
class Canvas;
class Transform;

class RectMask2D : public Component {
 public:
  static void Describe(ComponentSchema<RectMask2D>& s);

  // Whether a screen point lies inside every enabled mask on the element's parents (and the element
  // itself): false where a mask hides the element.
  static bool IsPointVisible(const Transform& element, Vector2 screenPoint, const Canvas& canvas);
};

}  // namespace Host
