// The travel loading screen. Its path and waypoints join it with the travel path.
#pragma once

#include "transition/FixedTypeLoadingSceneData.h"

namespace Velmora::Transition {

class TravelLoadingSceneData : public FixedTypeLoadingSceneData {
 public:
  TravelLoadingSceneData() : FixedTypeLoadingSceneData("travel") {}
};

}  // namespace Velmora::Transition
