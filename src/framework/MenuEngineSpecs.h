// "The menu": the factory resolves it to the developer menu, the main menu or a configured puzzle.
#pragma once

#include <memory>

#include "framework/EngineSpecs.h"

namespace Velmora {

namespace Transition {
class LoadingSceneData;
}

class MenuEngineSpecs : public EngineSpecs {
 public:
  explicit MenuEngineSpecs(std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData)
      : EngineSpecs(EngineType::Menu), LoadingSceneData(std::move(loadingSceneData)) {}

  // May be empty.
  std::shared_ptr<const Transition::LoadingSceneData> LoadingSceneData;
};

}  // namespace Velmora
