/*
 * Formats seconds as text by truncating both parts, never rounding: 59.9 gives "0:59" and 60 gives
 * "1:0".
 */
#include "framework/Clock.h"

#include "host/core/Format.h"

namespace Velmora {

std::string Clock::MinutesAndSeconds(float time) {
  const int minutes = static_cast<int>(time / 60.0f);
  const int seconds = static_cast<int>(time - 60.0f * static_cast<float>(minutes));
  return Host::Format("{0}:{1}", minutes, seconds);
}

}  // namespace Velmora
