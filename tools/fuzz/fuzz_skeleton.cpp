// Skeletons of the skeletal-animation stand-in: a file is taken whole or refused, and what is taken
// keeps the promises the animation player relies on (a skin per body, frames and a positive duration
// per animation).
// Seeds: assets/Skeletons tests/fixtures/Skeletons
#include <cmath>

#include "FuzzSupport.h"
#include "host/resources/Resources.h"
#include "host/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Prepare();
  if (!Fuzz::ParseJson(data, size)) return 0;
  Fuzz::ServeResource("Skeletons/Fuzz", data, size);
  const auto skeleton = Host::Resources::Load<Host::SkeletonData>("Skeletons/Fuzz");
  if (!skeleton) return 0;
  for (const auto& body : skeleton->bodies) {
    if (body.skins.empty() || skeleton->FindBody(body.name) == nullptr) __builtin_trap();
    for (const auto& animation : body.animations) {
      if (!(animation.duration > 0) || !std::isfinite(animation.duration) || animation.frames.empty()) __builtin_trap();
      for (const float time : {0.0f, animation.duration * 0.5f, animation.duration, animation.duration * 7.3f, 1e9f})
        for (const bool loop : {true, false}) (void)animation.FrameAt(time, loop);
    }
  }
  return 0;
}
