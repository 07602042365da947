/*
 * Forwards the steps of an engine's start to the function objects in one shared Hooks record,
 * testing each for emptiness before the call and falling back when it is unbound. Two steps do
 * work of their own: the waiting time also consults the main configuration over the dispatch bus,
 * and the additive scene load goes straight to the host's current world.
 */
#include "framework/EngineSupport.h"

#include <algorithm>

#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/loop/World.h"

namespace Velmora::EngineSupport {

// The record is built on the first call, so a static initialiser in another file can bind a hook
// whatever order the files are initialised in.
Hooks& Bindings() {
  // Filled in by static initialisers of the game's library, so never reset between tests.
  static Hooks hooks;
  return hooks;
}

std::string TransitionTypeOf(const Transition::LoadingSceneData* data) {
  if (!data || !Bindings().transitionTypeOf) return std::string();
  return Bindings().transitionTypeOf(data);
}

Host::Routine TransitionFromCurrentEngineOrScene(std::string transitionType, std::shared_ptr<IEngine> currentEngine) {
  // This is not a coroutine itself: the hook is called at once and its routine handed on, and an
  // unbound hook gives a default-constructed routine.
  if (!Bindings().transitionFromCurrentEngineOrScene) return {};
  return Bindings().transitionFromCurrentEngineOrScene(std::move(transitionType), std::move(currentEngine));
}

void FinishTransition(const std::string& transitionType, Host::Action callback) {
  if (Bindings().finishTransition)
    Bindings().finishTransition(transitionType, std::move(callback));
  else if (callback)
    callback();  // nothing would ever start the engine otherwise
}

float DetermineTransitionWaitTime(const Transition::LoadingSceneData* data, float baseSeconds) {
  float wait = baseSeconds;
  if (data && Bindings().loadingWaitTimeInSeconds) wait = std::max(baseSeconds, Bindings().loadingWaitTimeInSeconds(data));
  // The override replaces the result instead of joining the maximum: with a base of 1 and a data
  // minimum of 2.5 the wait is 2.5, an override of 0 makes it 0, and -1 leaves it at 2.5.
  if (GrandCentralDispatch::IsRequestRegistered<IMainGameConfig, GameConfig*>())
    if (const auto* config = GrandCentralDispatch::Request<IMainGameConfig, GameConfig*>())
      if (config->productivitySettings.loadingWaitTimeOverride >= 0) return config->productivitySettings.loadingWaitTimeOverride;
  return wait;
}

// The name is taken by value because the coroutine's frame must own it: a reference could dangle
// by the time the body runs.
Host::Routine LoadSceneAdditive(std::string sceneName) {
  auto* world = Host::World::TryCurrent();
  if (!world) co_return;
  co_yield world->LoadSceneAsync(sceneName, Host::LoadSceneMode::Additive);
}

void InitAudio(const Audio::AudioConfig& config) {
  if (Bindings().initAudio) Bindings().initAudio(config);
}

void StartMusic(const Audio::AudioConfig& config) {
  if (Bindings().startMusic) Bindings().startMusic(config);
}

std::shared_ptr<IEngine> MakeSettingsEngine() {
  return Bindings().makeSettingsEngine ? Bindings().makeSettingsEngine() : nullptr;
}

}  // namespace Velmora::EngineSupport
