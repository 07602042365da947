// Start record of the main menu. The scene name comes from the configuration active when the record
// is made.
#pragma once

#include <memory>
#include <string>

#include "framework/EngineSpecs.h"
#include "transition/LoadingSceneData.h"

namespace Velmora::Transition {

class MainMenuEngineSpecs : public EngineSpecs {
 public:
  explicit MainMenuEngineSpecs(std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData);

  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;  // may be empty
  std::string SceneName;
};

}  // namespace Velmora::Transition
