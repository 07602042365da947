// A routine stepped as a background task: its steps run on worker threads and hop to the main thread
// and back with TaskYield (see ThreadHoppingOperation, which carries it out). What the async host's
// IStartThread requests hand out.
#pragma once

#include <memory>
#include <string>

#include "framework/TaskState.h"
#include "framework/ThreadHoppingOperation.h"
#include "host/objects/Component.h"

namespace Velmora {

class BackgroundTask {
 public:
  explicit BackgroundTask(std::shared_ptr<Host::IEnumerator> routine);

  // Starts stepping on the given host's frame loop; false without a routine or host.
  bool StartAsBackgroundTask(Host::Component* host);
  void Cancel() { operation_->Cancel(); }

  TaskState State() const { return operation_->State(); }
  std::string Exception() const { return operation_->Exception(); }

 private:
  std::shared_ptr<ThreadHoppingOperation> operation_;
};

}  // namespace Velmora
