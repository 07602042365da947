// Conversions between screen points and interface rectangles.
//
// Screen points are pixels, origin bottom-left. A screen-overlay canvas puts canvas units on pixels,
// so no camera is needed (pass none); a camera canvas converts through its camera's ray.
#pragma once

#include "host/math/Vector.h"

namespace Host {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The screen point in the rectangle's local space (its plane); false when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
};

}  // namespace Host
