// Conversions between screen points and interface rectangles.
//
// Screen points are pixels, origin bottom-left. A screen-overlay canvas puts canvas units on pixels,
// so no camera is needed; for camera canvases the conversion asks the installed projector for the ray
// through the screen point (the camera facility installs it; without one the point is taken as if on
// an overlay canvas).
#pragma once

#include "host/core/Delegate.h"
#include "host/math/Ray.h"
#include "host/math/Vector.h"

namespace Host {

class Component;
class RectTransform;

class RectTransformUtility {
 public:
  // Ray through a screen point for a camera component; false when the component is no camera.
  using Projector = Delegate<bool(const Component* camera, Vector2 screenPoint, Ray& ray)>;
  static void SetProjector(Projector projector);

  // The screen point in the rectangle's local space (its plane); false when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const Component* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Component* camera);
};

}  // namespace Host
