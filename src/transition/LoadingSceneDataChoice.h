// Which loading data an engine built from a start record uses: the record's own, replaced by the first
// override whose scene is loaded now (story engines), dropped when it is a travel record and the
// configuration does not use travel loading screens.
#pragma once

#include <memory>
#include <vector>

#include "transition/LoadingSceneData.h"
#include "transition/OverrideLoadingSceneData.h"

namespace Velmora::Transition {

class LoadingSceneDataChoice {
 public:
  // Chosen once, when the engine is built: the loaded scenes are those of the screen being left.
  static std::shared_ptr<const LoadingSceneData> Choose(
      std::shared_ptr<const LoadingSceneData> record,
      const std::vector<std::shared_ptr<const OverrideLoadingSceneData>>& overrides, bool useTravelLoadingScene);
};

}  // namespace Velmora::Transition
