// What happens at one anchor of a travel path: entry k of a travel record's waypoints belongs to
// anchor k. Sprites are "Collection/Frame" paths; empty is none.
#pragma once

#include <string>

namespace Velmora::UI {

struct WayPoint {
  // The traveller's picture from this waypoint on; none keeps the one it has.
  std::string travelObjectSprite;
  // Whether a marker stands at the anchor.
  bool isVisible = false;
  // The marker before and after the traveller reaches it; none hides the marker.
  std::string unVisitedSprite;
  std::string visitedSprite;
};

}  // namespace Velmora::UI
