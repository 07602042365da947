// Start record of the extras screen: its scene, loading screen and the tab it opens on.
#pragma once

#include <memory>
#include <string>

#include "framework/EngineSpecs.h"
#include "ui/config/ConfigEnums.h"

namespace Velmora::Transition {
class LoadingSceneData;
}

namespace Velmora::UI {

class UnlocksEngineSpecs : public EngineSpecs {
 public:
  UnlocksEngineSpecs(std::string sceneName, std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData, UnlockType initialTab)
      : EngineSpecs(EngineType::Unlocks),
        SceneName(std::move(sceneName)),
        LoadingSceneData(std::move(loadingSceneData)),
        InitialTab(initialTab) {}

  std::string SceneName;
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;
  UnlockType InitialTab;
};

}  // namespace Velmora::UI
