// Start record of the cross-promotion screen: its scene (from the configuration active when the
// record is made), the page to show, how to leave it, and the loading data.
#pragma once

#include <memory>
#include <string>

#include "framework/CrossSellingSceneConfig.h"
#include "framework/EngineSpecs.h"
#include <functional>
#include "transition/LoadingSceneData.h"

namespace Velmora::Transition {

class CrossSellingEngineSpecs : public EngineSpecs {
 public:
  CrossSellingEngineSpecs(CrossSellingSceneConfig config, std::function<void()> closeCrossSelling,
                          std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData);

  std::string SceneName;
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;  // may be empty
  std::function<void()> CloseCrossSelling;
  CrossSellingSceneConfig Config;
};

}  // namespace Velmora::Transition
