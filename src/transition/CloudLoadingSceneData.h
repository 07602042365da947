// The cloud loading screen.
#pragma once

#include "transition/FixedTypeLoadingSceneData.h"

namespace Velmora::Transition {

class CloudLoadingSceneData : public FixedTypeLoadingSceneData {
 public:
  CloudLoadingSceneData() : FixedTypeLoadingSceneData("cloud") {}
};

}  // namespace Velmora::Transition
