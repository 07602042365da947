// The travel loading screen, with the path the traveller follows and what happens at each anchor.
// Authored: { "kind": "travel", "loadingWaitTimeInSeconds": 6, "path": "TravelPaths/..." or {...},
//             "waypoints": [ { "isVisible": true, "unVisitedSprite": "Map/Dot", ... } ] }
#pragma once

#include <memory>
#include <vector>

#include "transition/FixedTypeLoadingSceneData.h"
#include "ui/travelpath/SplinePath.h"
#include "ui/travelpath/WayPoint.h"

namespace Velmora::Transition {

class TravelLoadingSceneData : public FixedTypeLoadingSceneData {
 public:
  TravelLoadingSceneData() : FixedTypeLoadingSceneData("travel") {}

  std::shared_ptr<const UI::SplinePath> path;
  // Entry k belongs to anchor k of the path.
  std::vector<UI::WayPoint> waypoints;
};

}  // namespace Velmora::Transition
