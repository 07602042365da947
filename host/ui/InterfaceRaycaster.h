// Which interface element, if any, lies under a screen point: the pointer-over-interface test.
//
// An element counts when it is a graphic that takes pointers (raycastTarget), is active and enabled,
// lies under an enabled canvas, is not under a group that lets pointers through, and its rectangle
// holds the point. Pointers are asked by id; the touch layer installs where each pointer is.
#pragma once

#include "host/core/Delegate.h"
#include "host/math/Vector.h"

namespace Host {

class Graphic;

class InterfaceRaycaster {
 public:
  // Position of pointer `id` in screen pixels; false when that pointer is not down.
  using PointerSource = Delegate<bool(int id, Vector2& position)>;
  static void SetPointerSource(PointerSource source);

  static bool IsPointerOverGameObject(int pointerId);
  static bool IsPointOverInterface(Vector2 screenPoint);
  // The topmost hit graphic (highest canvas sorting order, then last drawn), or none.
  static Graphic* RaycastTop(Vector2 screenPoint);
};

}  // namespace Host
