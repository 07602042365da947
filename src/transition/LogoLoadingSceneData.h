// The logo loading screen.
#pragma once

#include "transition/FixedTypeLoadingSceneData.h"

namespace Velmora::Transition {

class LogoLoadingSceneData : public FixedTypeLoadingSceneData {
 public:
  LogoLoadingSceneData() : FixedTypeLoadingSceneData("logo") {}
};

}  // namespace Velmora::Transition
