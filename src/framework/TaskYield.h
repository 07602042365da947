// The two values a thread-hopping routine yields to move its next step: to a worker thread or back to
// the main thread. They are never waited on; if one reaches a plain routine host it is a next-frame wait.
//
//   co_yield TaskYield::ToBackground();   // the next step runs on a worker
//   co_yield TaskYield::ToMainThread();   // the next step runs on the main thread, in this frame
#pragma once

#include <memory>

#include "host/routines/YieldInstruction.h"

namespace Velmora {

class TaskYield final : public Host::CustomYieldInstruction {
 public:
  bool keepWaiting() const override { return false; }

  static const std::shared_ptr<const Host::YieldInstruction>& ToBackground() {
    static const std::shared_ptr<const Host::YieldInstruction> marker(new TaskYield());
    return marker;
  }
  static const std::shared_ptr<const Host::YieldInstruction>& ToMainThread() {
    static const std::shared_ptr<const Host::YieldInstruction> marker(new TaskYield());
    return marker;
  }
  static bool Is(const Host::YieldValue& value, const std::shared_ptr<const Host::YieldInstruction>& marker) {
    const auto* wait = std::get_if<std::shared_ptr<const Host::YieldInstruction>>(&value);
    return wait && *wait == marker;
  }

 private:
  TaskYield() = default;
};

}  // namespace Velmora
