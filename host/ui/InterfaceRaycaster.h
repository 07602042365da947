// Which interface element, if any, lies under a screen point: the pointer-over-interface test.
//
// An element counts when it is a graphic that takes pointers (raycastTarget), is active and enabled,
// lies under an enabled canvas, is not under a group that lets pointers through, and its rectangle
// holds the point. Install hands the finger test to the touch layer (PointerOverInterface); the first
// canvas to wake does that.
#pragma once

#include "host/math/Vector.h"

namespace Host {

class Graphic;

class InterfaceRaycaster {
 public:
  static void Install();
  // The finger with that platform id, among this frame's touches, is over an element.
  static bool IsPointerOverGameObject(int fingerId);
  static bool IsPointOverInterface(Vector2 screenPoint);
  // The topmost hit graphic (highest canvas sorting order, then last drawn), or none.
  static Graphic* RaycastTop(Vector2 screenPoint);
};

}  // namespace Host
