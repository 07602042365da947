// The HUD bar's Zoom button: each press toggles the puzzle camera between its zoomed-in and
// zoomed-out view sizes. The bar itself has no zoom action; the camera offers the toggle for a
// control like this one and is found through the bus, so a scene without a puzzle camera just
// ignores the press.
#pragma once

#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::UI {

class PuzzleZoomButton : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<PuzzleZoomButton>& s);

  // Bound to the button's click; a scene without a puzzle camera logs that and changes nothing.
  void ZoomInOut();
};

}  // namespace Velmora::UI
