#include "framework/EngineSupport.h"

#include <algorithm>

#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/loop/World.h"
#include "transition/LoadingSceneData.h"
#include "transition/TransitionManager.h"

namespace Velmora::EngineSupport {

std::string TransitionTypeOf(const Transition::LoadingSceneData* data) {
  return data ? data->TransitionType() : std::string();
}

Host::Routine TransitionFromCurrentEngineOrScene(std::string transitionType, std::shared_ptr<IEngine> currentEngine) {
  if (currentEngine) {
    co_yield Transition::TransitionManager::BeginTransition(transitionType, std::move(currentEngine));
  } else {
    // The first engine of the run replaces the start-up scene, the one active now.
    std::vector<Host::Scene> scenes;
    if (auto* world = Host::World::TryCurrent()) scenes.push_back(world->GetActiveScene());
    co_yield Transition::TransitionManager::BeginTransition(transitionType, std::move(scenes));
  }
}

void FinishTransition(const std::string& transitionType, Host::Action callback) {
  const auto handle = Transition::TransitionManager::FinishTransition(transitionType, callback);
  // Without a transition manager nothing would ever start the engine.
  if (!handle && Transition::TransitionManager::IsNull() && callback) callback();
}

float DetermineTransitionWaitTime(const Transition::LoadingSceneData* data, float baseSeconds) {
  float wait = baseSeconds;
  if (data) wait = std::max(baseSeconds, data->LoadingWaitTimeInSeconds());
  if (GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>())
    if (const auto* config = GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>())
      if (config->productivitySettings.loadingWaitTimeOverride >= 0) return config->productivitySettings.loadingWaitTimeOverride;
  return wait;
}

Host::Routine LoadSceneAdditive(std::string sceneName) {
  auto* world = Host::World::TryCurrent();
  if (!world) co_return;
  co_yield world->LoadSceneAsync(sceneName, Host::LoadSceneMode::Additive);
}

}  // namespace Velmora::EngineSupport
