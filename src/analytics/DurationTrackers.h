// The one owner of the live duration trackers: advances each by the scaled frame time every frame.
#pragma once

#include <memory>
#include <vector>

#include "analytics/DurationTracker.h"
#include "framework/SceneSingleton.h"

namespace Velmora {

class DurationTrackers : public SceneSingleton<DurationTrackers> {
 public:
  // The caller shares the tracker, so it can still read the duration after releasing it.
  std::shared_ptr<DurationTracker> AcquireTracker(float beginningDuration);
  // Stops the tracker growing; it keeps its duration. A tracker that is not live is ignored.
  void ReleaseTracker(const std::shared_ptr<DurationTracker>& tracker);

  bool IsAllTimingPaused() const { return _paused; }
  void PauseAllTiming() { _paused = true; }
  void UnpauseAllTiming() { _paused = false; }

  void Update() override;

 private:
  std::vector<std::shared_ptr<DurationTracker>> _durationTrackers;  // in acquisition order
  bool _paused = false;
};

}  // namespace Velmora
