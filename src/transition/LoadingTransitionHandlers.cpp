/*
 * Runs the black-fade screens as two coroutines, each of which swaps scenes only once a yielded
 * fade-out has finished.
 */
#include "transition/LoadingTransitionHandlers.h"

#include "audio/EngineAudio.h"
#include "framework/IEngine.h"
#include "transition/TransitionManager.h"

namespace Velmora::Transition {

namespace {
const Host::Color Black(0, 0, 0, 1);
}

Host::Routine FadeTransitionHandler::BeginTransition(std::vector<Host::Scene> scenesToUnload,
                                                     std::shared_ptr<IEngine> engineToUnload) {
  TransitionManager::SetCameraEnabled(true);
  co_yield TransitionManager::FadeOut(1, Black);
  co_yield TransitionManager::LoadTransitionScene(TransitionScene());
  // Not yielded, so the old content starts to unload while the loading scene is still fading in
  // over it.
  TransitionManager::FadeIn(1, Black);
  if (stopsSong_) EngineAudio::StopCurrentSong(1);
  TransitionManager::UnloadOldContent(scenesToUnload, engineToUnload);
}

Host::Routine FadeTransitionHandler::FinishTransition(Host::Action callback) {
  co_yield TransitionManager::FadeOut(1, Black);
  // Done at full black, so the change from loading scene to new content is not seen.
  TransitionManager::UnloadTransitionScene(TransitionScene());
  co_yield TransitionManager::FadeIn(1, Black);
  TransitionManager::Closing(callback);
}

}  // namespace Velmora::Transition
