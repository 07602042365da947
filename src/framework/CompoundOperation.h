// Several operations started together, with one callback once every member that started has called
// back. Pause, resume and stop are not supported (warnings only). Hold it in a shared pointer: the
// members call back through a weak reference.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ICallback.h"
#include "framework/ICompoundOperation.h"
#include "framework/IOperation.h"
#include "framework/IRecyclable.h"

namespace Velmora {

class CompoundOperation : public ICompoundOperation,
                          public IOperation,
                          public ICallback,
                          public IRecyclable,
                          public std::enable_shared_from_this<CompoundOperation> {
 public:
  // Keeps one entry per operation, in the order added.
  void AddOperation(std::shared_ptr<IOperation> operation) override;

  // Replaces every member's callback with our own; members whose start fails are dropped for this run.
  bool StartOperation() override;
  // From a start that left at least one member until the next recycle.
  bool IsOperationRunning() const override { return finishedOpCount > -1; }
  bool IsOperationPaused() const override { return false; }
  void PauseOperation() override;
  bool ResumeOperation(bool reset) override;
  void StopOperation() override;

  const Host::Action& GetCallback() const override { return callback_; }
  void SetCallback(Host::Action callback) override { callback_ = std::move(callback); }

  void Recycle() override;

  const std::vector<std::shared_ptr<IOperation>>& Operations() const { return operations; }
  const std::vector<std::shared_ptr<IOperation>>& FailedOperations() const { return failedOperations; }
  // Game time (scaled seconds since start) of the last start; 0 before.
  float TimeOpStarted = 0;

 private:
  void OperationComplete();
  void RunCallbackWhenAllDone();

  Host::Action callback_;
  std::vector<std::shared_ptr<IOperation>> operations;
  std::vector<std::shared_ptr<IOperation>> failedOperations;
  // -1: idle; otherwise member completions since the last start.
  std::int32_t finishedOpCount = -1;
};

}  // namespace Velmora
