// Live trackers advance with the engine's scaled time, so a time scale of 0 freezes them all.
#include "analytics/DurationTrackers.h"

#include <algorithm>

#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

std::shared_ptr<DurationTracker> DurationTrackers::AcquireTracker(float beginningDuration) {
  auto tracker = std::make_shared<DurationTracker>(beginningDuration);
  _durationTrackers.push_back(tracker);
  return tracker;
}

void DurationTrackers::ReleaseTracker(const std::shared_ptr<DurationTracker>& tracker) {
  const auto found = std::find(_durationTrackers.begin(), _durationTrackers.end(), tracker);
  if (found != _durationTrackers.end()) _durationTrackers.erase(found);
}

void DurationTrackers::Update() {
  if (_paused) return;
  const float deltaTime = Host::Time::deltaTime();
  for (const auto& tracker : _durationTrackers) tracker->Update(deltaTime);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::DurationTrackers)
