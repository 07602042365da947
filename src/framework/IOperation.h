// Asynchronous work that can be started, paused, resumed and stopped. Completion is reported only
// through the operation's callback (see ICallback); stopping never calls back.
#pragma once

namespace Velmora {

class IOperation {
 public:
  virtual ~IOperation() = default;
  virtual bool IsOperationPaused() const = 0;
  virtual bool IsOperationRunning() const = 0;
  virtual void PauseOperation() = 0;
  // True when the operation was paused and runs again.
  virtual bool ResumeOperation(bool reset) = 0;
  // True when the work was started.
  virtual bool StartOperation() = 0;
  virtual void StopOperation() = 0;
};

}  // namespace Velmora
