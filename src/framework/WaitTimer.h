// A minimum-duration timer: started early, waited for later (the primary engines' loading wait).
// It accumulates scaled game time at the end of each frame on the async host.
#pragma once

#include <memory>

#include "framework/AsyncManager.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Velmora {

class WaitTimer {
 public:
  // Seconds of game time; 0 or less has ended at once.
  explicit WaitTimer(float duration);
  ~WaitTimer();
  WaitTimer(const WaitTimer&) = delete;
  WaitTimer& operator=(const WaitTimer&) = delete;

  // Starts from 0 again. A running timer restarts its one accumulation instead of adding a second one
  // (two would count every frame twice and end the wait at half the time).
  void Start();
  // Yield it to wait until the timer has run out. It may outlive the timer.
  Host::Routine WaitForEnd() const;
  bool Ended() const { return times_->_duration <= times_->_elapsedTime; }
  float ElapsedTime() const { return times_->_elapsedTime; }

 private:
  struct Times {
    float _duration = 0;
    float _elapsedTime = 0;
  };
  static Host::Routine AccumTime(std::shared_ptr<Times> times);
  static Host::Routine WaitFor(std::shared_ptr<const Times> times);

  // Shared with the routines, so they never read a destroyed timer.
  std::shared_ptr<Times> times_;
  Host::Handle<AsyncManager> host_;
  Host::RoutineHandle accumulation_;
};

}  // namespace Velmora
