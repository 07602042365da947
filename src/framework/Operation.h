// A frame-stepped routine wrapped as a pausable operation, run on a scene component (by default the
// async host). The operation is itself the routine the host steps: each frame it advances the wrapped
// routine once, unless paused, and passes the wrapped routine's wait through.
//
// Operations are shared objects (make_shared): the host keeps a running one alive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/ICallback.h"
#include "framework/IOperation.h"
#include "framework/ITargetComponent.h"
#include "host/routines/IEnumerator.h"
#include "host/routines/YieldInstruction.h"

namespace Velmora {

class Operation : public Host::IEnumerator,
                  public IOperation,
                  public ICallback,
                  public ITargetComponent,
                  public std::enable_shared_from_this<Operation> {
 public:
  Operation() = default;
  explicit Operation(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback = {})
      : CoroutineEnumerator(std::move(routine)), callback_(std::move(callback)) {}

  // The routine protocol, as the host sees the operation.
  bool MoveNext() override;
  Host::YieldValue Current() const override;
  // Resets the wrapped routine; coroutine routines cannot go back, so for them this does nothing.
  void Reset() override;

  bool IsOperationPaused() const override { return paused; }
  // Stays true after the routine ended by itself, until a stop or recycle clears the handle.
  bool IsOperationRunning() const override { return Coroutine.has_value(); }
  void PauseOperation() override { paused = true; }
  bool ResumeOperation(bool reset) override;
  // Does not clear a pause and does not check whether the operation already runs.
  bool StartOperation() override;
  // Never runs the callback.
  void StopOperation() override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }
  Host::Handle<Host::Component> GetTarget() const override { return target_; }
  void SetTarget(Host::Handle<Host::Component> target) override { target_ = std::move(target); }

  std::shared_ptr<Host::IEnumerator> CoroutineEnumerator;
  // Set from the start until a stop or recycle; the handle inside reads empty once the routine ended.
  std::optional<Host::RoutineHandle> Coroutine;

 protected:
  // Runs the callback; the routine ended by itself.
  virtual void Finish();
  // Stops the routine on its host (if it runs) and forgets the handle.
  void StopOnHost();

  Host::Action callback_;
  Host::Handle<Host::Component> target_;
  bool paused = false;
  // Bumped each time the operation is blanked, so a start whose first step recycled the operation does
  // not store its handle into the blank one.
  std::uint64_t generation_ = 0;
};

}  // namespace Velmora
