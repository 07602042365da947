// Frame times for effects that must move even when the game's time is stopped.
#pragma once

#include <algorithm>

#include "host/loop/Time.h"

namespace Velmora {

class TimeExtensions {
 public:
  // The real frame time in seconds, kept within [1e-5, the host's maximum frame delta].
  static float UnscaledClampedDeltaTime() {
    return std::clamp(Host::Time::unscaledDeltaTime(), 0.00001f, std::max(0.00001f, Host::Time::maximumDeltaTime()));
  }
};

}  // namespace Velmora
