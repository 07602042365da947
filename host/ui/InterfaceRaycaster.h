// Which interface element, if any, lies under a screen point: the pointer-over-interface test.
//
// An element counts when it is a graphic that takes pointers (raycastTarget), is active and enabled,
// lies under an enabled canvas, is not under a group that lets pointers through, and its rectangle
// holds the point. The one on top wins, in the order the window draws (Host::CanvasOrder): the
// highest canvas unit first, and in it the last drawn. A panel drawn over everything
// (PointerOverInterface's overlay, the debug options) covers the interface: under it no element is
// hit, and the point is over the interface all the same. Install hands the finger test to the touch
// layer (PointerOverInterface); the first canvas to wake does that.
#pragma once

#include "host/math/Vector.h"

namespace Host {

class Graphic;
class Transform;

class InterfaceRaycaster {
 public:
  static void Install();
  // The finger with that platform id, among this frame's touches, is over an element.
  static bool IsPointerOverGameObject(int fingerId);
  static bool IsPointOverInterface(Vector2 screenPoint);
  // The topmost hit graphic, or none (also where the overlay covers the point).
  static Graphic* RaycastTop(Vector2 screenPoint);
  // Something other than `owner` and its descendants takes a press at the point: a graphic elsewhere
  // on top, or the overlay (a list or slider under another element must not start a drag).
  static bool IsTakenByOther(Vector2 screenPoint, const Transform& owner);
};

}  // namespace Host
