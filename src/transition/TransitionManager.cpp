/*
 * Runs the loading-screen steps as coroutines on the one TransitionManager instance. The engine
 * templates come in through the hooks bound below; the static entry points find the instance, pick
 * a handler by transition type and start its begin or finish routine. The handlers in turn call
 * back into the static steps at the end for scenes, camera and callback. Begin and finish of one
 * switch must pass the same type, because a handler may keep state between them, as the seamless
 * one does with its identifier.
 */
#include "transition/TransitionManager.h"

#include "framework/EngineSupport.h"
#include "framework/IEngine.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/scenes/ComponentRegistry.h"
#include "transition/BraceletTransitionHandler.h"
#include "transition/CloudTransitionHandler.h"
#include "transition/LoadingSceneData.h"
#include "transition/LoadingTransitionHandlers.h"
#include "transition/SeamlessTransitionHandler.h"
#include "transition/TransitionOverlayController.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::TransitionManager)

namespace Velmora::Transition {

namespace {
// Takes its parameters by value because the routine can outlive the caller's arguments. It ends
// only after the begin step it yields on.
Host::Routine TransitionFromCurrentEngineOrScene(std::string transitionType, std::shared_ptr<IEngine> currentEngine) {
  if (currentEngine) {
    co_yield TransitionManager::BeginTransition(transitionType, std::move(currentEngine));
  } else {
    // The first engine of the run replaces the start-up scene, the one active now.
    std::vector<Host::Scene> scenes;
    // Without a world the list stays empty, and the begin step then has no scenes to unload.
    if (auto* world = Host::World::TryCurrent()) scenes.push_back(world->GetActiveScene());
    co_yield TransitionManager::BeginTransition(transitionType, std::move(scenes));
  }
}

void FinishEngineTransition(const std::string& transitionType, Host::Action callback) {
  // The callback is passed as a copy, so it is still usable here when no routine was started.
  const auto handle = TransitionManager::FinishTransition(transitionType, callback);
  // Without a transition manager nothing would ever start the engine.
  if (!handle && TransitionManager::IsNull() && callback) callback();
}

// The engine templates sit below this folder; they reach the loading screens through these.
[[maybe_unused]] const bool engineStepsBound = [] {
  // The initialiser of this constant does the binding, so no explicit setup call is needed. The
  // first two hooks dereference data untested: callers must pass a non-null pointer.
  auto& hooks = EngineSupport::Bindings();
  hooks.transitionTypeOf = [](const LoadingSceneData* data) { return data->TransitionType(); };
  hooks.loadingWaitTimeInSeconds = [](const LoadingSceneData* data) { return data->LoadingWaitTimeInSeconds(); };
  hooks.transitionFromCurrentEngineOrScene = &TransitionFromCurrentEngineOrScene;
  hooks.finishTransition = &FinishEngineTransition;
  return true;
}();
}  // namespace

// Hands the handler an empty scene list; the engine unloads its own scenes. Without an instance
// the returned handle is empty.
Host::RoutineHandle TransitionManager::BeginTransition(const std::string& transitionType,
                                                       std::shared_ptr<IEngine> engineToUnload) {
  auto* self = Instance();
  if (!self) return {};
  return self->StartCoroutine(self->SelectHandler(transitionType).BeginTransition({}, std::move(engineToUnload)));
}

// The counterpart for a start without an engine: the scenes are given and the engine is null.
Host::RoutineHandle TransitionManager::BeginTransition(const std::string& transitionType,
                                                       std::vector<Host::Scene> scenesToUnload) {
  auto* self = Instance();
  if (!self) return {};
  return self->StartCoroutine(self->SelectHandler(transitionType).BeginTransition(std::move(scenesToUnload), nullptr));
}

Host::RoutineHandle TransitionManager::FinishTransition(const std::string& transitionType, Host::Action callback) {
  auto* self = Instance();
  if (!self) return {};
  return self->StartCoroutine(self->SelectHandler(transitionType).FinishTransition(std::move(callback)));
}

Host::RoutineHandle TransitionManager::FadeOut(float fadeTime, Host::Color color) {
  auto* self = Instance();
  auto* overlay = self ? self->OverlayController() : nullptr;
  // A non-null overlay implies a non-null self, so this one test covers both.
  if (!overlay) return {};
  return self->StartFade(overlay->FadeOut(fadeTime, color));
}

Host::RoutineHandle TransitionManager::FadeIn(float fadeTime, Host::Color color) {
  auto* self = Instance();
  auto* overlay = self ? self->OverlayController() : nullptr;
  if (!overlay) return {};
  return self->StartFade(overlay->FadeIn(fadeTime, color));
}

void TransitionManager::BlackoutScreen() {
  auto* self = Instance();
  if (auto* overlay = self ? self->OverlayController() : nullptr) overlay->BlackoutScreen();
}

// Both fade directions share fade_, which is why a fade-in also stops a running fade-out.
Host::RoutineHandle TransitionManager::StartFade(Host::Routine fade) {
  // Stopped fades let their waiters go on at once, as if they had ended.
  if (fade_) StopCoroutine(fade_);
  fade_ = StartCoroutine(fade);
  return fade_;
}

Host::Camera* TransitionManager::TransitionCamera() const {
  return gameObject()->GetComponentInChildren<Host::Camera>(true);
}

TransitionOverlayController* TransitionManager::OverlayController() const {
  return gameObject()->GetComponentInChildren<TransitionOverlayController>(true);
}

// The handlers are built once and reused, so the object that ran the begin step also runs the
// finish step. Rebuilding them in between would lose the identifier SeamlessTransitionHandler
// stored.
const std::vector<std::shared_ptr<ITransitionHandler>>& TransitionManager::TransitionHandlers() {
  if (transitionHandlers.empty()) {
    transitionHandlers.push_back(std::make_shared<TravelTransitionHandler>());
    transitionHandlers.push_back(std::make_shared<CloudTransitionHandler>());
    transitionHandlers.push_back(std::make_shared<SeamlessTransitionHandler>());
    transitionHandlers.push_back(std::make_shared<LogoTransitionHandler>());
    transitionHandlers.push_back(std::make_shared<BraceletTransitionHandler>());
  }
  return transitionHandlers;
}

// The pendant handler is not in the list above and is reached only as the fallback.
ITransitionHandler& TransitionManager::DefaultTransitionHandler() {
  if (!defaultTransitionHandler) defaultTransitionHandler = std::make_shared<PendantTransitionHandler>();
  return *defaultTransitionHandler;
}

ITransitionHandler& TransitionManager::SelectHandler(const std::string& transitionType) {
  // The empty test keeps an empty type from matching a handler, so it goes to the default just
  // like an unknown type.
  for (const auto& handler : TransitionHandlers())
    if (!transitionType.empty() && handler->TransitionType() == transitionType) return *handler;
  return DefaultTransitionHandler();
}

// The name is taken by value so that it lives in the routine while the load is awaited. Without a
// world the routine ends at once and its waiter goes on.
Host::Routine TransitionManager::LoadTransitionScene(std::string sceneName) {
  auto* world = Host::World::TryCurrent();
  if (!world) co_return;
  // Additive loading keeps the old scenes beside the loading scene, which the seamless handler
  // needs to move objects across before UnloadOldContent.
  co_yield world->LoadSceneAsync(sceneName, Host::LoadSceneMode::Additive);
}

// Starts the unloads without waiting for them. The caller's list is emptied, so a second call with
// it unloads no scene twice.
void TransitionManager::UnloadOldContent(std::vector<Host::Scene>& scenesToUnload,
                                         const std::shared_ptr<IEngine>& engineToUnload) {
  if (!scenesToUnload.empty()) {
    if (auto* world = Host::World::TryCurrent())
      for (const auto& scene : scenesToUnload)
        if (scene.isLoaded()) world->UnloadSceneAsync(scene);
    scenesToUnload.clear();
  }
  if (engineToUnload) engineToUnload->UnloadAllScenes();
}

// Asks for the unload only if the scene is loaded, which covers a begin step that found no world.
void TransitionManager::UnloadTransitionScene(const std::string& sceneName) {
  auto* world = Host::World::TryCurrent();
  if (world && world->GetSceneByName(sceneName).isLoaded()) world->UnloadSceneAsync(sceneName);
}

void TransitionManager::SetCameraEnabled(bool enabled) {
  auto* self = Instance();
  if (auto* camera = self ? self->TransitionCamera() : nullptr) camera->SetEnabled(enabled);
}

// The camera goes off first, so it is already disabled when the callback runs. An empty callback
// is allowed.
void TransitionManager::Closing(const Host::Action& callback) {
  SetCameraEnabled(false);
  if (callback) callback();
}

}  // namespace Velmora::Transition
