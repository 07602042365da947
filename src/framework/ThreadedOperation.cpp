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
  return Host::ThreadPool::Shared().Queue([self] { self->Executor(); });
}

void ThreadedOperation::Executor() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    thread_ = std::this_thread::get_id();
    stopRequested_ = false;
    error_.clear();
  }
  try {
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
  if (!thread_) return;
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

void ThreadedOperation::Finish() {
  const Host::Action callback = callback_;
  if (callback) callback();
}

}  // namespace Velmora
