// Shared wait instructions, so a routine that waits every frame yields one object instead of making one.
#pragma once

#include <memory>

#include "host/routines/YieldInstruction.h"

namespace Velmora {

class YieldExtensions {
 public:
  static std::shared_ptr<const Host::YieldInstruction> WaitForEndOfFrame();
  static std::shared_ptr<const Host::YieldInstruction> WaitForFixedUpdate();
  // One wait per distinct number of seconds (exact float keys), made on first request and kept.
  static std::shared_ptr<const Host::YieldInstruction> WaitForScaledSeconds(float seconds);
  static std::shared_ptr<const Host::YieldInstruction> WaitForRealSeconds(float seconds);
};

}  // namespace Velmora
