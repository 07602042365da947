// Runs routines for one host: a component, or any plain object that owns a runner.
//
// Starting a routine runs its first step at once, inside Start. Later steps run in the frame loop when
// what the routine waits for is ready (see RoutineScheduler). Stopping is safe at any time, also from
// inside the routine being stopped: it simply never steps again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/routines/Routine.h"

namespace Host {

class RoutineState {
 public:
  std::vector<std::shared_ptr<IEnumerator>> stack;  // the started routine first, nested ones above it
  YieldValue wait;
  double deadline = 0.0;         // for seconds waits: scaled or real time at which to go on
  std::int64_t yieldFrame = 0;   // frame of the last step
  bool yieldedAtEndOfFrame = false;
  bool finished = false;         // ended by itself, or stopped
};

class RoutineRunner {
 public:
  RoutineRunner();
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(std::shared_ptr<IEnumerator> routine);
  RoutineHandle Start(const Routine& routine) { return Start(routine.Enumerator()); }

  void Stop(const RoutineHandle& handle);
  // Stops the routine that was started with exactly this enumerator.
  void Stop(const IEnumerator* routine);
  void StopAll();

  std::size_t RunningCount() const;
  bool IsRunning(const IEnumerator* routine) const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
};

}  // namespace Host
