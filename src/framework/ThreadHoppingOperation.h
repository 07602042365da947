// An operation whose routine steps on worker threads or on the main thread, hopping between them when
// the routine yields TaskYield::ToBackground() or TaskYield::ToMainThread(). It starts on a worker.
//
// The host steps it once per frame on the main thread; at most one worker step is in flight, and the
// routine never steps on two threads at once. Other values the routine yields (waits) are handed to the
// host, and after the wait the routine goes on on the thread it yielded from. An error in a step is
// logged and kept, and the operation ends without calling back; so does a stop or Cancel. A routine
// that yields ToMainThread while already on the main thread goes on in the same frame, so a loop of
// those alone never hands the frame back. Hold it in a shared pointer.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/ICallback.h"
#include "framework/IOperation.h"
#include "framework/TaskState.h"
#include "host/objects/Component.h"
#include "host/routines/IEnumerator.h"

namespace Velmora {

class ThreadHoppingOperation : public Host::IEnumerator,
                               public IOperation,
                               public ICallback,
                               public std::enable_shared_from_this<ThreadHoppingOperation> {
 public:
  enum class RunningState {
    Init = 0,
    RunningAsync = 1,
    PendingYield = 2,
    ToBackground = 3,
    RunningSync = 4,
    CancellationRequested = 5,
    Done = 6,
    Error = 7,
  };

  void Init(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback);

  bool MoveNext() override;
  Host::YieldValue Current() const override { return current_; }
  // Throws std::logic_error: the steps cannot be replayed.
  void Reset() override;

  bool IsOperationPaused() const override { return paused; }
  bool IsOperationRunning() const override { return Coroutine.has_value(); }
  void PauseOperation() override { paused = true; }
  bool ResumeOperation(bool reset) override;
  bool StartOperation() override;
  void StopOperation() override;
  void Cancel();

  TaskState State() const;
  RunningState GetRunningState() const;
  // The message of the step that failed, else empty.
  std::string Exception() const;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }

  std::shared_ptr<Host::IEnumerator> CoroutineEnumerator;
  Host::Handle<Host::Component> Target;
  std::optional<Host::RoutineHandle> Coroutine;

 protected:
  virtual void Finish();

 private:
  void GotoState(RunningState state);  // takes the lock
  void GotoStateLocked(RunningState state);
  void QueueBackgroundStep();
  // One step of the inner routine, on whichever thread calls it.
  void StepInner(bool onWorker);
  static bool IsRunning(RunningState state) { return state >= RunningState::RunningAsync && state <= RunningState::RunningSync; }

  mutable std::mutex lock_;
  RunningState _state = RunningState::Init;
  RunningState _previousState = RunningState::Init;
  Host::YieldValue _pendingCurrent;
  std::string exception_;
  bool exceptionOnWorker_ = false;
  Host::YieldValue current_;  // main thread only
  Host::Action callback_;
  bool paused = false;
};

}  // namespace Velmora
