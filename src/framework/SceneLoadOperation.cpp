/*
 * Starts a scene load and then waits for the world's sceneLoaded event, using the load handle only
 * to mark the operation as started and to report a failure. InitLoad has to come before
 * StartOperation, which needs a name. The subscription is held as a pair, listener_ and
 * subscribedTo_, which is set in LoadScene and dropped on completion, on Recycle or on
 * destruction.
 */
#include "framework/SceneLoadOperation.h"

#include "host/core/Log.h"

namespace Velmora {

// An operation without a shared owner is subscribed through its raw pointer, so the listener must
// go before the object does.
SceneLoadOperation::~SceneLoadOperation() { Unsubscribe(); }

void SceneLoadOperation::InitLoad(std::string sceneName_, Host::LoadSceneMode mode_, bool allowActivation_) {
  sceneName = std::move(sceneName_);
  mode = mode_;
  allowActivation = allowActivation_;
}

bool SceneLoadOperation::StartOperation() {
  if (sceneName.empty() || async_op || !Host::World::TryCurrent()) return false;
  LoadScene();
  return true;
}

void SceneLoadOperation::LoadScene() {
  auto* world = Host::World::TryCurrent();
  if (!world) return;
  // LoadScene can be called directly, past the check in StartOperation; a repeated call would
  // otherwise leave the earlier listener subscribed with nothing recorded to remove it.
  Unsubscribe();
  // Through a weak reference when we can, so a listener can never outlive this operation.
  const auto weak = weak_from_this();
  listener_ = weak.expired() ? Host::Delegate<void(Host::Scene, Host::LoadSceneMode)>(this, &SceneLoadOperation::SceneLoaded)
                             : Host::Delegate<void(Host::Scene, Host::LoadSceneMode)>(
                                   [weak](Host::Scene scene, Host::LoadSceneMode m) {
                                     if (auto self = weak.lock()) self->SceneLoaded(scene, m);
                                   });
  // Subscribed before the load is requested, so a scene reported during that request is not
  // missed.
  world->sceneLoaded.AddListener(listener_);
  subscribedTo_ = world;
  async_op = world->LoadSceneAsync(sceneName, mode);
  // The host refuses unknown scenes; we keep waiting (another load of the name would still complete
  // us), but say why nothing happens.
  const std::string name = sceneName;
  // The handle is captured weakly because a strong reference in its own listener would keep it
  // alive. The name is a copy, since Recycle clears sceneName.
  async_op->completed.AddListener(Host::Action([op = std::weak_ptr<Host::AsyncOperation>(async_op), name] {
    if (auto o = op.lock(); o && o->failed())
      Host::Log::WarningFormat("The scene load operation for '{0}' waits for a scene the host could not load: {1}",
                               name, o->error());
  }));
}

void SceneLoadOperation::ActivateScene() {
  if (async_op && async_op->progress() >= 0.9f) allowActivation = true;
}

void SceneLoadOperation::SceneLoaded(Host::Scene scene, Host::LoadSceneMode) {
  // The event also fires for scenes loaded by others.
  if (scene.name() != sceneName) return;
  Unsubscribe();
  // Both callbacks are copied before either runs, so the plain one still runs if the scene
  // callback recycles this operation.
  const auto sceneCallback = sceneCallback_;
  const auto callback = callback_;
  if (sceneCallback) sceneCallback(scene);
  if (callback) callback();
}

void SceneLoadOperation::PauseOperation() { Host::Log::Warning("Pausing a SceneLoadOperation is not supported."); }

bool SceneLoadOperation::ResumeOperation(bool) {
  Host::Log::Warning("Pause and resume of SceneLoadOperations is not supported.");
  return false;
}

void SceneLoadOperation::StopOperation() { Host::Log::Warning("Stopping a SceneLoadOperations is not supported."); }

void SceneLoadOperation::Recycle() {
  sceneCallback_ = {};
  callback_ = {};
  async_op.reset();
  sceneName.clear();
  mode = Host::LoadSceneMode::Additive;
  Unsubscribe();
}

void SceneLoadOperation::Unsubscribe() {
  // The stored pointer is only compared, not followed, unless it is still the current world; an
  // earlier world may be gone.
  if (subscribedTo_ && Host::World::TryCurrent() == subscribedTo_) subscribedTo_->sceneLoaded.RemoveListener(listener_);
  subscribedTo_ = nullptr;
  listener_ = {};
}

}  // namespace Velmora
