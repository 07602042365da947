// Freezes the skeletal animations of one animated actor while its cutscene engine is paused: on
// Pause every active SkeletonAnimation on its object and below gets time scale 0, and on Resume each
// gets back the scale it had.
#pragma once

#include <utility>
#include <vector>

#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/skeleton/SkeletonAnimation.h"

namespace Velmora::Cutscene {

class CutsceneActor : public Host::Component {
 public:
  // Each frozen animation with the scale it had; found again by handle, never by position.
  std::vector<std::pair<Host::Handle<Host::SkeletonAnimation>, float>> timeScalesOnPause;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEngineState(GameState state);
  void Freeze();
  void Thaw();

  bool registered_ = false;
};

}  // namespace Velmora::Cutscene
