// The screens' start records that take their scene from the active configuration.
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "transition/CrossSellingEngineSpecs.h"
#include "transition/TolvennFactEngineSpecs.h"
#include "transition/UnlocksEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::Transition {

namespace {
// Gives null both when nothing is registered for GameConfig and when the registered source answers
// null, so the constructors below need a single test. The pointer is not owned and is used only
// while a constructor runs.
GameConfig* ActiveConfig() {
  return GrandCentralDispatch::IsRequestRegistered<GameConfig>() ? GrandCentralDispatch::Request<GameConfig>() : nullptr;
}
}  // namespace

// The scene name is settled once, here; a configuration that becomes active later does not change
// a record already made.
UnlocksEngineSpecs::UnlocksEngineSpecs(std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData,
                                       UI::UnlockType initialTab)
    : EngineSpecs(EngineType::Unlocks), LoadingSceneData(std::move(loadingSceneData)), InitialTab(initialTab) {
  SceneName = UI::GameFlowConfigs().unlocksSceneName;
  // As<> gives null for a configuration of another kind, and the default from the line above then
  // stays.
  if (auto* config = ActiveConfig())
    if (const auto* prequel = config->As<UI::PrequelGameConfig>()) SceneName = prequel->gameFlowConfigs.unlocksSceneName;
}

// Takes over the item and the shared pointers by move, none of them tested here.
TolvennFactEngineSpecs::TolvennFactEngineSpecs(UI::TolvennAwarenessItem awarenessItem,
                                               std::shared_ptr<const Host::DialogueDatabase> factsDialogueDatabase,
                                               std::shared_ptr<EngineSpecs> engineSpecsToReturnTo,
                                               std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData)
    : EngineSpecs(EngineType::TolvennFact),
      AwarenessItem(std::move(awarenessItem)),
      FactsDialogueDatabase(std::move(factsDialogueDatabase)),
      EngineSpecsToReturnTo(std::move(engineSpecsToReturnTo)),
      LoadingSceneData(std::move(loadingSceneData)) {
  // A default-constructed GameFlowConfigs supplies the fallback name.
  SceneName = UI::GameFlowConfigs().factsSceneName;
  if (auto* config = ActiveConfig())
    if (const auto* prequel = config->As<UI::PrequelGameConfig>()) SceneName = prequel->gameFlowConfigs.factsSceneName;
}

// The config argument is only stored in Config and does not influence SceneName.
CrossSellingEngineSpecs::CrossSellingEngineSpecs(CrossSellingSceneConfig config, std::function<void()> closeCrossSelling,
                                                 std::shared_ptr<const Transition::LoadingSceneData> loadingSceneData)
    : EngineSpecs(EngineType::CrossSelling),
      LoadingSceneData(std::move(loadingSceneData)),
      CloseCrossSelling(std::move(closeCrossSelling)),
      Config(std::move(config)) {
  SceneName = CrossSellingConfig().defaultScene;
  // crossSellingConfig is read from GameConfig itself, so unlike the two records above no cast to
  // UI::PrequelGameConfig is needed.
  if (auto* active = ActiveConfig()) SceneName = active->crossSellingConfig.defaultScene;
}

}  // namespace Velmora::Transition
