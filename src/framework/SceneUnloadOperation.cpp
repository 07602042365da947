/*
 * Requests a scene unload and completes through the world's sceneUnloaded event, matched by name.
 * StartOperation needs a name and an unset async_op, and UnloadScene then records the listener
 * together with the world it was added to. Completion drops that subscription but leaves async_op
 * set, so the operation counts as running until Recycle.
 */
#include "framework/SceneUnloadOperation.h"

#include "host/core/Log.h"

namespace Velmora {

SceneUnloadOperation::~SceneUnloadOperation() { Unsubscribe(); }

bool SceneUnloadOperation::StartOperation() {
  if (sceneName.empty() || async_op || !Host::World::TryCurrent()) return false;
  UnloadScene();
  return true;
}

void SceneUnloadOperation::UnloadScene() {
  auto* world = Host::World::TryCurrent();
  if (!world) return;
  Unsubscribe();
  const auto weak = weak_from_this();
  // The raw pointer is used only when no shared owner exists; the destructor's Unsubscribe then
  // ends the listener's use of it.
  listener_ = weak.expired() ? Host::Delegate<void(Host::Scene)>(this, &SceneUnloadOperation::SceneUnloaded)
                             : Host::Delegate<void(Host::Scene)>([weak](Host::Scene scene) {
                                 if (auto self = weak.lock()) self->SceneUnloaded(scene);
                               });
  // Listening starts before the unload is requested, so a report made during the request still
  // arrives.
  world->sceneUnloaded.AddListener(listener_);
  subscribedTo_ = world;
  async_op = world->UnloadSceneAsync(sceneName);
}

void SceneUnloadOperation::SceneUnloaded(Host::Scene scene) {
  if (scene.name() != sceneName) return;
  Unsubscribe();
  // Local copies keep both callbacks callable even if the first one recycles or reconfigures this
  // operation.
  const auto callback = callback_;
  const auto sceneCallback = sceneCallback_;
  if (callback) callback();
  if (sceneCallback) sceneCallback(scene);
}

void SceneUnloadOperation::PauseOperation() { Host::Log::Warning("Pausing a SceneUnloadOperation is not supported."); }

bool SceneUnloadOperation::ResumeOperation(bool) {
  Host::Log::Warning("Pause and resume of SceneUnloadOperations is not supported.");
  return false;
}

void SceneUnloadOperation::StopOperation() { Host::Log::Warning("Stopping a SceneUnloadOperations is not supported."); }

void SceneUnloadOperation::Recycle() {
  sceneCallback_ = {};
  callback_ = {};
  // Clearing the handle is what lets StartOperation succeed again, once a new name is set.
  async_op.reset();
  sceneName.clear();
  Unsubscribe();
}

void SceneUnloadOperation::Unsubscribe() {
  if (subscribedTo_ && Host::World::TryCurrent() == subscribedTo_) subscribedTo_->sceneUnloaded.RemoveListener(listener_);
  subscribedTo_ = nullptr;
  listener_ = {};
}

}  // namespace Velmora
