// Whether a finger is over an interface element (HUD, dialogs), so the board can ignore it.
//
// The interface layer installs the query when it exists; until then no finger is over an interface.
#pragma once

#include <functional>

namespace Host {

class PointerOverInterface {
 public:
  using Query = std::function<bool(int fingerId)>;

  // An empty query removes it.
  static void SetQuery(Query query);
  // A panel drawn over everything (the debug options panel) answers beside the interface layer: a
  // finger over either is over the interface. An empty query removes it.
  static void SetOverlayQuery(Query query);
  // An interface layer that can answer is present.
  static bool IsAvailable();
  static bool IsOver(int fingerId);
};

}  // namespace Host
