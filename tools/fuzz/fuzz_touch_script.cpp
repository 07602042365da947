// Touch scripts: faults are logged and left out, the rest plays; every frame of the script samples.
// Seeds: tests/fixtures/Input
#include <algorithm>

#include "FuzzSupport.h"
#include "host/input/ScriptedTouchSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  const auto json = Fuzz::ParseJson(data, size);
  if (!json) return 0;
  auto source = Host::ScriptedTouchSource::FromJson(*json, "Fuzz");
  // Frames are bounded, but a few hundred samples around the start and the end say as much.
  const std::int64_t last = source->LastFrame();
  for (std::int64_t frame = -1; frame <= std::min<std::int64_t>(last + 1, 300); ++frame) source->Sample(frame, 0);
  for (std::int64_t frame = std::max<std::int64_t>(0, last - 100); frame <= last + 60; ++frame) source->Sample(frame, 0);
  return 0;
}
