// A clock that counts whole seconds while its routine runs: each run of Operation() adds one second
// after waiting one. Times are seconds. Keep the clock alive while its routine runs.
#pragma once

#include <string>

#include "host/routines/Routine.h"

namespace Velmora {

class Clock {
 public:
  virtual ~Clock() = default;

  // A new counting routine.
  Host::Routine Operation() { return ProcessTime(); }
  virtual void Reset() = 0;

  // "2:5" for 125.7: whole minutes and whole seconds, without leading zeros.
  static std::string MinutesAndSeconds(float time);

  float startTime = 0;
  float currentTime = 0;
  float endTime = 0;

 protected:
  virtual Host::Routine ProcessTime() = 0;
};

}  // namespace Velmora
