#include "host/loop/Time.h"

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
float maximumDeltaTime() { return State() ? State()->maximumDeltaTime : 1.0f / 3.0f; }

}  // namespace Host::Time
