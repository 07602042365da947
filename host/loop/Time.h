// The running world's clock, read the way game code expects: Time::deltaTime() and friends.
#pragma once

#include <cstdint>

namespace Host::Time {

float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
std::int64_t frameCount();
float timeScale();
void SetTimeScale(float scale);
// The longest frame the clock lets through (its hitch clamp), sped up with the clock as the world's
// own deltaTime is.
float maximumDeltaTime();

}  // namespace Host::Time
