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
float maximumDeltaTime();

}  // namespace Host::Time
