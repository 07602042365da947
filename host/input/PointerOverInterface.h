// Whether a finger is over an interface element (HUD, dialogs), so the board can ignore it.
//
// The interface layer installs the query when it exists; until then no finger is over an interface.
#pragma once

#include <functional>

#include "host/math/Vector.h"

namespace Host {

class PointerOverInterface {
 public:
  using Query = std::function<bool(int fingerId)>;
  // Screen pixels, origin at the lower left.
  using PointQuery = std::function<bool(Vector2 screenPoint)>;

  // An empty query removes it.
  static void SetQuery(Query query);
  // A panel drawn over everything (the debug options panel) answers beside the interface layer: a
  // finger over either is over the interface, and the interface's own elements under the panel take
  // no press (Host::InterfaceRaycaster asks IsOverOverlay first). An empty query removes it.
  static void SetOverlayQuery(PointQuery query);
  // An interface layer that can answer is present.
  static bool IsAvailable();
  static bool IsOver(int fingerId);
  static bool IsOverOverlay(Vector2 screenPoint);
};

}  // namespace Host
