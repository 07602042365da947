// The scene-component form of Operation: the component runs the wrapped routine on itself, and the
// subclass decides in Finish what happens when it ends. A stop halts the routine but keeps the handle,
// so the operation still reads running afterwards.
#pragma once

#include <memory>
#include <optional>

#include "framework/ICallback.h"
#include "framework/IOperation.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"

namespace Velmora {

class ComponentOperation : public Host::Component, public IOperation, public ICallback {
 public:
  // False only without a routine.
  bool StartOperation() override;
  void StopOperation() override;
  bool IsOperationRunning() const override { return Coroutine.has_value(); }
  bool IsOperationPaused() const override { return paused; }
  void PauseOperation() override { paused = true; }
  bool ResumeOperation(bool reset) override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }

  std::shared_ptr<Host::IEnumerator> CoroutineEnumerator;
  std::optional<Host::RoutineHandle> Coroutine;

 protected:
  virtual void Finish() = 0;

  Host::Action callback_;
  bool paused = false;

 private:
  Host::Routine Run(std::shared_ptr<Host::IEnumerator> routine);
};

}  // namespace Velmora
