// Runs one function on a worker thread of the shared pool and calls back on that worker.
//
// Standard threads cannot be interrupted, so a stop is cooperative: it forgets the worker and keeps the
// callback from running; a long method may poll StopRequested() to end early. Whatever the method and
// the callback touch must be safe to use from a worker thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/ICallback.h"
#include "framework/IOperation.h"

namespace Velmora {

class ThreadedOperation : public IOperation, public ICallback, public std::enable_shared_from_this<ThreadedOperation> {
 public:
  std::function<void()> ThreadedMethod;

  // False without a method or when the pool refused the work.
  bool StartOperation() override;
  void StopOperation() override;
  // From the moment the method starts until a stop; it stays true after the method ended.
  bool IsOperationRunning() const override { return thread().has_value(); }
  bool IsOperationPaused() const override { return false; }
  void PauseOperation() override;
  bool ResumeOperation(bool reset) override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override;

  // The worker that runs the method; empty before it began and after a stop.
  std::optional<std::thread::id> thread() const;
  bool StopRequested() const;
  // What the method threw, else empty; a method that throws does not call back.
  std::string Error() const;

 protected:
  // Runs the callback, on the worker.
  virtual void Finish();

 private:
  void Executor();

  mutable std::mutex lock_;
  std::optional<std::thread::id> thread_;
  bool queued_ = false;  // waiting in the pool's queue: a stop now keeps the method from running
  bool stopRequested_ = false;
  std::string error_;
  Host::Action callback_;
};

}  // namespace Velmora
