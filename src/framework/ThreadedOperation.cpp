/*
 * Queues one function on the shared pool and reports its end from the worker. StartOperation
 * clears the last run's stop and error, and Executor then runs the method, keeps what it threw or
 * calls Finish. The flags, the worker's id and the error text are shared between threads under
 * lock_.
 */
#include "framework/ThreadedOperation.h"

#include "host/core/Log.h"
#include "host/threads/ThreadPool.h"

namespace Velmora {

bool ThreadedOperation::StartOperation() {
  if (!ThreadedMethod) return false;
  auto self = weak_from_this().lock();
  if (!self) {
    Host::Log::Error("An operation runs only when it is held by a shared pointer.");
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Set before queueing, since the worker may clear it before Queue returns.
    queued_ = true;
    stopRequested_ = false;
    error_.clear();
  }
  return Host::ThreadPool::Shared().Queue([self] { self->Executor(); });
}

void ThreadedOperation::Executor() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    queued_ = false;
    // A stop that came while the work waited in the pool's queue holds: the method never runs.
    if (stopRequested_) return;
    // Set under the same lock that cleared queued_, so StopOperation cannot find both empty in
    // between.
    thread_ = std::this_thread::get_id();
  }
  try {
    // Runs without the lock, so the method can poll StopRequested() without deadlock.
    ThreadedMethod();
  } catch (const std::exception& e) {
    std::lock_guard<std::mutex> guard(lock_);
    error_ = e.what();
    return;
  } catch (...) {
    std::lock_guard<std::mutex> guard(lock_);
    error_ = "unknown error";
    return;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (stopRequested_) return;
  }
  Finish();
}

void ThreadedOperation::StopOperation() {
  std::lock_guard<std::mutex> guard(lock_);
  // Before the first start there is nothing to stop. The id outlives the method, so a stop after
  // its end still clears it.
  if (!thread_ && !queued_) return;
  thread_.reset();
  stopRequested_ = true;
}

void ThreadedOperation::PauseOperation() { Host::Log::Warning("Pausing a ThreadedOperation is not supported."); }

bool ThreadedOperation::ResumeOperation(bool) {
  Host::Log::Warning("Pause/Resume of a ThreadedOperation is not supported.");
  return false;
}

std::optional<std::thread::id> ThreadedOperation::thread() const {
  std::lock_guard<std::mutex> guard(lock_);
  return thread_;
}

bool ThreadedOperation::StopRequested() const {
  std::lock_guard<std::mutex> guard(lock_);
  return stopRequested_;
}

std::string ThreadedOperation::Error() const {
  std::lock_guard<std::mutex> guard(lock_);
  return error_;
}

void ThreadedOperation::SetCallback(Host::Action callback) {
  std::lock_guard<std::mutex> guard(lock_);
  callback_ = std::move(callback);
}

void ThreadedOperation::Finish() {
  Host::Action callback;
  {
    // The worker reads what the main thread may be setting.
    std::lock_guard<std::mutex> guard(lock_);
    callback = callback_;
  }
  // Called outside the lock, so the callback may use SetCallback or Error().
  if (callback) callback();
}

}  // namespace Velmora
