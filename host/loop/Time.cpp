#include "host/loop/Time.h"

#include <algorithm>

#include "host/loop/World.h"

namespace Host::Time {

namespace {
const TimeState* State() {
  auto* world = World::TryCurrent();
  return world ? &world->time() : nullptr;
}
}  // namespace

float deltaTime() { return State() ? State()->deltaTime : 0.0f; }
float unscaledDeltaTime() { return State() ? State()->unscaledDeltaTime : 0.0f; }
float time() { return State() ? static_cast<float>(State()->time) : 0.0f; }
float unscaledTime() { return State() ? static_cast<float>(State()->unscaledTime) : 0.0f; }
float realtimeSinceStartup() { return State() ? static_cast<float>(State()->realtimeSinceStartup) : 0.0f; }
std::int64_t frameCount() { return State() ? State()->frameCount : 0; }
float timeScale() { return State() ? State()->timeScale : 1.0f; }
void SetTimeScale(float scale) {
  if (auto* world = World::TryCurrent()) world->SetTimeScale(scale);
}
// Mended: this gave the hitch clamp at the normal speed while the world lets sped-up frames through
// (World::Step), so effects clamped to it (the loading screen's fades) slowed to a third of a second
// per frame at --time-scale 32 and took more game time the faster the clock ran.
float maximumDeltaTime() {
  return State() ? State()->maximumDeltaTime * std::max(State()->clockSpeed, 1.0f) : 1.0f / 3.0f;
}

}  // namespace Host::Time
