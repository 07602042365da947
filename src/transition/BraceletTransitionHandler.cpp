#include "transition/BraceletTransitionHandler.h"

#include "audio/EngineAudio.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/IEngine.h"
#include "host/core/Log.h"
#include "host/loop/Time.h"
#include "transition/BraceletTransitionEffectsController.h"
#include "transition/TransitionManager.h"

namespace Velmora::Transition {

namespace {
// The fade runs on the controller, so it ends with the loading scene if that goes first.
Host::RoutineHandle RunFade(BraceletTransitionEffectsController& controller, bool in) {
  return controller.StartCoroutine(in ? controller.FadeIn() : controller.FadeOut());
}
}  // namespace

BraceletTransitionEffectsController* BraceletTransitionHandler::EffectsController() const {
  using Bus = GrandCentralDispatch;
  if (!Bus::IsRequestRegistered<BraceletTransitionEffectsController, BraceletTransitionEffectsController*>()) return nullptr;
  return Bus::Request<BraceletTransitionEffectsController, BraceletTransitionEffectsController*>();
}

Host::Routine BraceletTransitionHandler::BeginTransition(std::vector<Host::Scene> scenesToUnload,
                                                         std::shared_ptr<IEngine> engineToUnload) {
  TransitionManager::SetCameraEnabled(true);
  co_yield TransitionManager::LoadTransitionScene(TransitionScene());
  // The design waited for the controller without limit, so a scene without one held the engine switch
  // for good; after a few real seconds the switch goes on without the fade.
  const float waitStart = Host::Time::realtimeSinceStartup();
  while (!EffectsController()) {
    if (Host::Time::realtimeSinceStartup() - waitStart >= ControllerWaitLimitInSeconds) {
      Host::Log::WarningFormat("BraceletTransitionHandler: no BraceletTransitionEffectsController in '{0}' after {1} s; "
                               "the switch goes on without the fade.",
                               TransitionScene(), ControllerWaitLimitInSeconds);
      break;
    }
    co_yield Host::Wait::NextFrame();
  }
  if (auto* controller = EffectsController()) co_yield RunFade(*controller, true);
  EngineAudio::StopCurrentSong(1);
  TransitionManager::UnloadOldContent(scenesToUnload, engineToUnload);
}

Host::Routine BraceletTransitionHandler::FinishTransition(Host::Action callback) {
  // Asked with a test first: the begin step may have gone on without a controller.
  if (auto* controller = EffectsController()) co_yield RunFade(*controller, false);
  TransitionManager::UnloadTransitionScene(TransitionScene());
  co_yield Host::Wait::NextFrame();
  TransitionManager::Closing(callback);
}

}  // namespace Velmora::Transition
