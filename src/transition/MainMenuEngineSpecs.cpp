/*
 * Takes the built-in default scene name first, then replaces it when the registered configuration
 * is a UI::PrequelGameConfig.
 */
#include "transition/MainMenuEngineSpecs.h"

#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Transition {

MainMenuEngineSpecs::MainMenuEngineSpecs(std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData)
    : EngineSpecs(EngineType::MainMenu), LoadingSceneData(std::move(loadingSceneData)) {
  SceneName = UI::GameFlowConfigs().mainMenuSceneName;
  // Request runs only once the bus reports a registration; a null answer or another kind of
  // configuration keeps the default.
  if (GrandCentralDispatch::IsRequestRegistered<GameConfig>())
    if (auto* config = GrandCentralDispatch::Request<GameConfig>())
      if (const auto* prequel = config->As<UI::PrequelGameConfig>()) SceneName = prequel->gameFlowConfigs.mainMenuSceneName;
}

}  // namespace Velmora::Transition
