/*
 * Moves the game into the developer scene as a coroutine: the engine is unavailable from the first
 * step and becomes available again only when StartGame runs.
 */
#include "developer/DeveloperEngine.h"

namespace Velmora::Developer {

DeveloperEngine::DeveloperEngine() { defaultScene = "Developer Menu"; }

Host::Routine DeveloperEngine::StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) {
  auto self = shared_from_this();
  SetAvailable(false);
  co_yield TransitionFromCurrentEngineOrScene(std::move(currentEngine));
  if (setNewCurrentEngine) setNewCurrentEngine(self);
  co_yield Host::Wait::Seconds(2);
  co_yield LoadDefaultScene();
  InitGame();
  // The callback keeps only a weak reference, so a pending transition does not keep the engine
  // alive; the raw this is used only after lock() has found it.
  EngineSupport::FinishTransition("", Host::Action([weak = std::weak_ptr<IEngine>(self), this] {
                                    if (weak.lock()) StartGame();
                                  }));
}

void DeveloperEngine::StartGame() {
  PrimaryEngine::StartGame();
  SetAvailable(true);
}

}  // namespace Velmora::Developer
