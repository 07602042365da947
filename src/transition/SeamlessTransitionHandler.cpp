#include "transition/SeamlessTransitionHandler.h"

#include "framework/GrandCentralDispatch.h"
#include "framework/IEngine.h"
#include "host/core/Log.h"
#include "transition/OverrideLoadingSceneData.h"
#include "transition/TransitionKeys.h"
#include "transition/TransitionManager.h"

namespace Velmora::Transition {

std::optional<std::string> SeamlessTransitionHandler::IdentifierOfStartingEngine() {
  using Bus = GrandCentralDispatch;
  // The design asked without a test and read any record as seamless: a seamless record given to an
  // engine that serves no loading data (the main menu) threw, and another kind gave no identifier.
  // Either way nothing moves now and the switch completes.
  if (!Bus::IsRequestRegistered<LoadingSceneData, const LoadingSceneData*>()) {
    Host::Log::Error("SeamlessTransitionHandler: the starting engine serves no loading data; nothing migrates.");
    return std::nullopt;
  }
  const auto* seamless =
      dynamic_cast<const SeamlessTransitionLoadingSceneData*>(Bus::Request<LoadingSceneData, const LoadingSceneData*>());
  if (!seamless) {
    Host::Log::Error("SeamlessTransitionHandler: the starting engine's loading data is not seamless; nothing migrates.");
    return std::nullopt;
  }
  return seamless->identifier;
}

Host::Routine SeamlessTransitionHandler::BeginTransition(std::vector<Host::Scene> scenesToUnload,
                                                         std::shared_ptr<IEngine> engineToUnload) {
  transitionIdentifier_ = IdentifierOfStartingEngine();
  TransitionManager::SetCameraEnabled(true);
  co_yield TransitionManager::LoadTransitionScene(TransitionScene());
  if (transitionIdentifier_)
    GrandCentralDispatch::Broadcast<IMigrateToTransitionScene, std::string>(*transitionIdentifier_);
  TransitionManager::UnloadOldContent(scenesToUnload, engineToUnload);
}

Host::Routine SeamlessTransitionHandler::FinishTransition(Host::Action callback) {
  if (transitionIdentifier_)
    GrandCentralDispatch::Broadcast<IMigrateToDestinationScene, std::string>(*transitionIdentifier_);
  TransitionManager::UnloadTransitionScene(TransitionScene());
  co_yield Host::Wait::NextFrame();
  TransitionManager::Closing(callback);
}

}  // namespace Velmora::Transition
