// Steps every runner's routines at the right points of the frame.
//
// Frame points: Tick() after the updates (next-frame, seconds, condition, routine and operation
// waits) and TickEndOfFrame() after rendering (end-of-frame waits). A wait yielded in a frame is never
// ready in that same frame's Tick. Seconds waits use scaled time, so at time scale 0 they never end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/routines/RoutineRunner.h"

namespace Host {

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();

  // The scheduler of the running world; runners register with it when they first start a routine.
  static RoutineScheduler* Current();

  void SetClock(std::int64_t frame, double scaledTime, double realTime);
  std::int64_t Frame() const { return frame_; }

  void Tick();
  void TickEndOfFrame();

  // Runs one step of a routine and records what it waits for next. Errors a step throws are logged
  // and end the routine.
  void Advance(RoutineState& state);

  void Register(const std::shared_ptr<RoutineRunner::Core>& core);
  // True while Tick or TickEndOfFrame walks the routines; runners then leave pruning to the walk.
  bool IsWalking() const { return walking_ > 0; }

 private:
  bool IsReady(const RoutineState& state) const;
  template <class F>
  void ForEachState(F&& f);

  std::vector<std::weak_ptr<RoutineRunner::Core>> runners_;
  std::int64_t frame_ = 0;
  double scaledTime_ = 0.0;
  double realTime_ = 0.0;
  bool inEndOfFrame_ = false;
  int walking_ = 0;
};

}  // namespace Host
