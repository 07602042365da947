/*
 * Drives one routine through a state machine that the main thread and a pool worker share under
 * lock_. StartOperation registers the operation as a coroutine, and each MoveNext advances the
 * states until a worker, a wait or the end hands the frame back. StepInner runs a single step of
 * the inner routine on either thread and records its outcome as the next state. MoveNext then acts
 * on that outcome, so waits, logging and the callback stay on the main thread.
 */
#include "framework/ThreadHoppingOperation.h"

#include <stdexcept>

#include "framework/AsyncManager.h"
#include "framework/TaskYield.h"
#include "host/core/Log.h"
#include "host/routines/RoutineScheduler.h"
#include "host/threads/ThreadPool.h"

namespace Velmora {

namespace {
constexpr const char* ResetNotSupported = "Not support calling Reset() on iterator.";
}

void ThreadHoppingOperation::Init(std::shared_ptr<Host::IEnumerator> routine, Host::Action callback) {
  CoroutineEnumerator = std::move(routine);
  callback_ = std::move(callback);
}

// Each pass of the loop takes the lock anew and handles one state. A continue goes on in the same
// frame; returning true waits for the host's next call.
bool ThreadHoppingOperation::MoveNext() {
  if (!CoroutineEnumerator) return false;
  current_ = {};
  // A worker step already in flight still finishes during a pause; its result stays in _state
  // until the operation resumes.
  if (paused) return true;
  for (;;) {
    std::unique_lock<std::mutex> lock(lock_);
    switch (_state) {
      case RunningState::Init:
        GotoStateLocked(RunningState::ToBackground);
        continue;
      case RunningState::ToBackground:
        // Set before the step is queued: the worker may finish at once, and a later write would
        // overwrite its result. The unlock comes first too, because a refused queueing takes the
        // same non-recursive lock.
        GotoStateLocked(RunningState::RunningAsync);
        lock.unlock();
        QueueBackgroundStep();
        return true;
      case RunningState::RunningAsync:
        return true;  // a worker is busy; look again next frame
      case RunningState::RunningSync:
        // StepInner locks for itself, and the routine's own code may call Cancel or State.
        lock.unlock();
        StepInner(false);
        continue;
      case RunningState::PendingYield:
        if (TaskYield::Is(_pendingCurrent, TaskYield::ToBackground())) {
          GotoStateLocked(RunningState::ToBackground);
          continue;
        }
        if (TaskYield::Is(_pendingCurrent, TaskYield::ToMainThread())) {
          GotoStateLocked(RunningState::RunningSync);
          continue;
        }
        // An ordinary value (a wait) goes to the host; afterwards resume where it was yielded.
        current_ = std::move(_pendingCurrent);
        // _previousState is the state that led to PendingYield, so it tells which thread yielded.
        // If a worker step yields a one-second wait, the host gets the wait, the pending value
        // becomes the ToBackground marker and the state stays PendingYield; the next MoveNext then
        // queues a worker step.
        _pendingCurrent = _previousState == RunningState::RunningAsync ? TaskYield::ToBackground()
                                                                       : TaskYield::ToMainThread();
        return true;
      case RunningState::Error: {
        // Logged here, on the main thread: the log is not for workers.
        const std::string message = exception_;
        const char* where = exceptionOnWorker_ ? "in a background step" : "in a main-thread step";
        lock.unlock();
        Host::Log::ErrorFormat("{0}\n{1}", message, where);
        return false;
      }
      case RunningState::CancellationRequested:
        return false;
      case RunningState::Done:
        // Released first because the callback may query this operation, which takes the lock.
        lock.unlock();
        Finish();
        return false;
    }
    return false;
  }
}

// The captured shared pointer keeps the operation alive until the worker step has ended. A refused
// step becomes an Error state, which the next MoveNext logs.
void ThreadHoppingOperation::QueueBackgroundStep() {
  auto self = shared_from_this();
  const bool queued = Host::ThreadPool::Shared().Queue([self] { self->StepInner(true); });
  if (!queued) {
    std::lock_guard<std::mutex> guard(lock_);
    exception_ = "The thread pool is shutting down.";
    exceptionOnWorker_ = false;
    GotoStateLocked(RunningState::Error);
  }
}

// The routine itself runs without the lock, so the main thread can poll or cancel during a long
// step. The state is checked before the step and again after it.
void ThreadHoppingOperation::StepInner(bool onWorker) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (_state == RunningState::CancellationRequested) return;  // stopped while this step waited
  }
  bool more = false;
  Host::YieldValue value;
  std::string error;
  try {
    more = CoroutineEnumerator->MoveNext();
    if (more) value = CoroutineEnumerator->Current();
  } catch (const std::exception& e) {
    error = e.what();
    // An empty string means success below, so an exception without a message needs a text of its
    // own.
    if (error.empty()) error = "error";
  } catch (...) {
    error = "unknown error";
  }
  std::lock_guard<std::mutex> guard(lock_);
  // A step that finishes after a stop or Cancel leaves the operation cancelled.
  if (_state == RunningState::CancellationRequested) return;
  if (!error.empty()) {
    exception_ = error;
    exceptionOnWorker_ = onWorker;
    GotoStateLocked(RunningState::Error);
  } else if (more) {
    _pendingCurrent = std::move(value);
    GotoStateLocked(RunningState::PendingYield);
  } else {
    GotoStateLocked(RunningState::Done);
  }
}

void ThreadHoppingOperation::GotoState(RunningState state) {
  std::lock_guard<std::mutex> guard(lock_);
  GotoStateLocked(state);
}

// The caller holds lock_. Moving to the current state changes nothing, so _previousState keeps the
// state that was really left.
void ThreadHoppingOperation::GotoStateLocked(RunningState state) {
  if (state == _state) return;
  _previousState = _state;
  _state = state;
}

void ThreadHoppingOperation::Reset() { throw std::logic_error(ResetNotSupported); }

bool ThreadHoppingOperation::ResumeOperation(bool reset) {
  if (!paused || !Coroutine) return false;
  // Thrown before paused is cleared, so the operation stays paused.
  if (reset) throw std::logic_error(ResetNotSupported);
  paused = false;
  return true;
}

bool ThreadHoppingOperation::StartOperation() {
  if (!CoroutineEnumerator) return false;
  if (!Target) Target = Host::Handle<Host::Component>(SceneSingleton<AsyncManager>::Instance());
  if (!Target || !Host::RoutineScheduler::Current()) return false;
  // Gives null when no shared pointer owns this object, where shared_from_this would throw.
  const auto self = weak_from_this().lock();
  if (!self) {
    Host::Log::Error("An operation runs only when it is held by a shared pointer.");
    return false;
  }
  // An empty handle marks the operation as running before the call, for any step taken inside
  // StartCoroutine.
  Coroutine = Host::RoutineHandle{};
  Coroutine = Target->StartCoroutine(std::static_pointer_cast<Host::IEnumerator>(self));
  return true;
}

void ThreadHoppingOperation::StopOperation() {
  if (!Target || !Coroutine) return;
  Coroutine.reset();
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Only states 1 to 4 can be cancelled: Done and Error keep their result, and a stop before the
    // first step leaves Init.
    if (IsRunning(_state)) GotoStateLocked(RunningState::CancellationRequested);
  }
  Target->StopCoroutine(static_cast<const Host::IEnumerator*>(this));
}

// Leaves the coroutine with the host, and the next MoveNext ends it. While paused, MoveNext
// returns before it looks at the state, so the end comes after a resume.
void ThreadHoppingOperation::Cancel() {
  std::lock_guard<std::mutex> guard(lock_);
  if (IsRunning(_state)) GotoStateLocked(RunningState::CancellationRequested);
}

ThreadHoppingOperation::RunningState ThreadHoppingOperation::GetRunningState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return _state;
}

// The four states between Init and the end states all count as Running, including a wait handed to
// the host.
TaskState ThreadHoppingOperation::State() const {
  switch (GetRunningState()) {
    case RunningState::Init: return TaskState::Init;
    case RunningState::Done: return TaskState::Done;
    case RunningState::CancellationRequested: return TaskState::Cancelled;
    case RunningState::Error: return TaskState::Error;
    default: return TaskState::Running;
  }
}

std::string ThreadHoppingOperation::Exception() const {
  std::lock_guard<std::mutex> guard(lock_);
  return exception_;
}

void ThreadHoppingOperation::Finish() {
  // Copied so that the callback may replace callback_ while it runs.
  const Host::Action callback = callback_;
  if (callback) callback();
}

}  // namespace Velmora
