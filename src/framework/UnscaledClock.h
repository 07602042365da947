// A clock in real time since start-up: it runs on while the game's time is stopped.
#pragma once

#include <memory>

#include "framework/Clock.h"
#include "host/routines/YieldInstruction.h"

namespace Velmora {

class UnscaledClock : public Clock {
 public:
  UnscaledClock();
  void Reset() override;

 protected:
  Host::Routine ProcessTime() override;

 private:
  std::shared_ptr<const Host::YieldInstruction> wait;
};

}  // namespace Velmora
