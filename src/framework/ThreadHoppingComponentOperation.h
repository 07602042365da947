// The scene-component form of ThreadHoppingOperation: it steps the routine on itself, each start
// begins again from Init, a stop halts the stepping without cancelling (the handle stays), and the
// subclass may override Finish (which by default runs the callback).
#pragma once

#include <memory>

#include "framework/ICallback.h"
#include "framework/IOperation.h"
#include "framework/ThreadHoppingOperation.h"
#include "host/objects/Component.h"

namespace Velmora {

class ThreadHoppingComponentOperation : public Host::Component, public IOperation, public ICallback {
 public:
  bool StartOperation() override;
  void StopOperation() override;
  bool IsOperationRunning() const override { return Coroutine.has_value(); }
  bool IsOperationPaused() const override { return paused; }
  void PauseOperation() override;
  // Throws std::logic_error for a reset, as the plain form does.
  bool ResumeOperation(bool reset) override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }

  TaskState State() const { return stepper_ ? stepper_->State() : TaskState::Init; }
  std::string Exception() const { return stepper_ ? stepper_->Exception() : std::string(); }

  std::shared_ptr<Host::IEnumerator> CoroutineEnumerator;
  std::optional<Host::RoutineHandle> Coroutine;

 protected:
  virtual void Finish();

  Host::Action callback_;
  bool paused = false;

 private:
  // Carries out the stepping; a fresh one per start, so every start begins at Init.
  std::shared_ptr<ThreadHoppingOperation> stepper_;
};

}  // namespace Velmora
