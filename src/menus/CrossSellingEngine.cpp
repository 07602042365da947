/*
 * Enters the promotion screen in the engine registry at static initialisation, then builds the
 * engine from the start record the factory passes in. The record supplies the scene, the loading
 * data and the close action, while the music comes from the main game configuration.
 */
#include "menus/CrossSellingEngine.h"

#include "audio/AudioConfig.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "host/resources/Resources.h"
#include "ui/config/KeptGameConfigs.h"

namespace Velmora::UI {

namespace {
[[maybe_unused]] const bool registered = [] {
  // A record of another type makes the cast null, and the factory then answers null instead of an
  // engine.
  EngineRegistry::RegisterEngine(EngineType::CrossSelling, [](const std::shared_ptr<EngineSpecs>& specs) -> std::shared_ptr<IEngine> {
    auto promo = std::dynamic_pointer_cast<Transition::CrossSellingEngineSpecs>(specs);
    return promo ? std::make_shared<CrossSellingEngine>(promo) : nullptr;
  });
  return true;
}();
}  // namespace

// The body reads specs_ because the parameter has already been moved from.
CrossSellingEngine::CrossSellingEngine(std::shared_ptr<const Transition::CrossSellingEngineSpecs> specs) : specs_(std::move(specs)) {
  defaultScene = specs_->SceneName;
  SetLoadingSceneData(specs_->LoadingSceneData);
  if (const GameConfig* main = MainGameConfig(); main && !main->crossSellingConfig.audioConfig.empty())
    audioConfig = Host::Resources::Load<Audio::AudioConfig>(main->crossSellingConfig.audioConfig);
}

CrossSellingEngine* CrossSellingEngine::Current() { return EngineSwitcher::GetCurrentEngine<CrossSellingEngine>().get(); }

Host::Routine CrossSellingEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  // The main menu's shape: cover, the minimum loading time, the page filled at Init, uncover.
  return StandardStart(std::move(currentEngine), std::move(setNewCurrentEngine));
}

void CrossSellingEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
}

void CrossSellingEngine::CloseCrossSellingScreen() {
  // A record without a close action turns the call into a no-op.
  if (specs_->CloseCrossSelling) specs_->CloseCrossSelling();
}

}  // namespace Velmora::UI
