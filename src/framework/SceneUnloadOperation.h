// Unloads a scene through the host as an operation. It completes when the host reports an unloaded
// scene of exactly this name: then the plain callback runs, and after it the scene callback (the
// reverse of the load operation's order). Pause, resume and stop are not supported (warnings only).
#pragma once

#include <memory>
#include <string>

#include "framework/ICallback.h"
#include "framework/ICallbackOf.h"
#include "framework/IOperation.h"
#include "framework/IRecyclable.h"
#include "host/loop/World.h"

namespace Velmora {

class SceneUnloadOperation : public IOperation,
                             public ICallback,
                             public ICallbackOf<Host::Scene>,
                             public IRecyclable,
                             public std::enable_shared_from_this<SceneUnloadOperation> {
 public:
  SceneUnloadOperation() = default;
  ~SceneUnloadOperation() override;
  SceneUnloadOperation(const SceneUnloadOperation&) = delete;
  SceneUnloadOperation& operator=(const SceneUnloadOperation&) = delete;

  void InitUnload(std::string sceneName_) { sceneName = std::move(sceneName_); }
  void SetSceneCallback(Host::Delegate<void(Host::Scene)> callback) { sceneCallback_ = std::move(callback); }

  bool StartOperation() override;
  void UnloadScene();

  bool IsOperationPaused() const override { return false; }
  bool IsOperationRunning() const override { return async_op != nullptr; }
  void PauseOperation() override;
  bool ResumeOperation(bool reset) override;
  void StopOperation() override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }
  const Host::Delegate<void(Host::Scene)>& GetValueCallback() const override { return sceneCallback_; }
  void SetValueCallback(Host::Delegate<void(Host::Scene)> callback) override { sceneCallback_ = std::move(callback); }

  void Recycle() override;

  const std::string& SceneName() const { return sceneName; }

  std::shared_ptr<Host::AsyncOperation> async_op;

 private:
  void SceneUnloaded(Host::Scene scene);
  void Unsubscribe();

  Host::Delegate<void(Host::Scene)> sceneCallback_;
  Host::Action callback_;
  std::string sceneName;
  Host::World* subscribedTo_ = nullptr;
  Host::Delegate<void(Host::Scene)> listener_;
};

}  // namespace Velmora
