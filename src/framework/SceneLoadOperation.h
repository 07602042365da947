// Loads a scene through the host as an operation. It completes when the host reports a loaded scene
// of exactly this name (not when the load handle finishes): then the scene callback runs with the
// scene, and after it the plain callback. Pause, resume and stop are not supported (warnings only).
#pragma once

#include <memory>
#include <string>

#include "framework/ICallback.h"
#include "framework/ICallbackOf.h"
#include "framework/IOperation.h"
#include "framework/IRecyclable.h"
#include "host/loop/World.h"

namespace Velmora {

class SceneLoadOperation : public IOperation,
                           public ICallback,
                           public ICallbackOf<Host::Scene>,
                           public IRecyclable,
                           public std::enable_shared_from_this<SceneLoadOperation> {
 public:
  SceneLoadOperation() = default;
  ~SceneLoadOperation() override;
  SceneLoadOperation(const SceneLoadOperation&) = delete;
  SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

  // Sets what to load; starts nothing.
  void InitLoad(std::string sceneName, Host::LoadSceneMode mode, bool allowActivation);
  void SetSceneCallback(Host::Delegate<void(Host::Scene)> callback) { sceneCallback_ = std::move(callback); }

  // False without a scene name or once started (until Recycle).
  bool StartOperation() override;
  void LoadScene();
  // Allows activation once the load is nearly done (progress 0.9 or more).
  void ActivateScene();

  bool IsOperationPaused() const override { return false; }
  // From the start until Recycle, also after the scene loaded.
  bool IsOperationRunning() const override { return async_op != nullptr; }
  void PauseOperation() override;
  bool ResumeOperation(bool reset) override;
  void StopOperation() override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }
  const Host::Delegate<void(Host::Scene)>& GetValueCallback() const override { return sceneCallback_; }
  void SetValueCallback(Host::Delegate<void(Host::Scene)> callback) override { sceneCallback_ = std::move(callback); }

  // Blank again: no callbacks, no name, additive mode, no longer listening.
  void Recycle() override;

  const std::string& SceneName() const { return sceneName; }
  Host::LoadSceneMode Mode() const { return mode; }
  // The host loads and activates in one go; this records the request for when it can hold a scene back.
  bool AllowActivation() const { return allowActivation; }

  std::shared_ptr<Host::AsyncOperation> async_op;

 private:
  void SceneLoaded(Host::Scene scene, Host::LoadSceneMode mode);
  void Unsubscribe();

  Host::Delegate<void(Host::Scene)> sceneCallback_;
  Host::Action callback_;
  std::string sceneName;
  Host::LoadSceneMode mode = Host::LoadSceneMode::Additive;
  bool allowActivation = true;
  Host::World* subscribedTo_ = nullptr;
  Host::Delegate<void(Host::Scene, Host::LoadSceneMode)> listener_;
};

}  // namespace Velmora
