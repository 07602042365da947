// A clock in scaled game time: it stands still while the game's time scale is 0.
#pragma once

#include <memory>

#include "framework/Clock.h"
#include "host/routines/YieldInstruction.h"

namespace Velmora {

class ScaledClock : public Clock {
 public:
  ScaledClock();
  void Reset() override;

 protected:
  Host::Routine ProcessTime() override;

 private:
  std::shared_ptr<const Host::YieldInstruction> wait;
};

}  // namespace Velmora
