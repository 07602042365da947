// A hint marker kept over a point of the puzzle world: Initialize stores its target, puts the overlay
// follower's world point at the target's position and places the marker at once; from then on the
// follower keeps it over that stored point whenever the puzzle camera moves. The target is not read
// again until the next Initialize.
#pragma once

#include "hints/HintIndicator.h"

namespace Velmora {
class OverlayController;
}

namespace Velmora::Puzzle::Hints {

class IEnvironmentHintTarget;

class EnvironmentHintIndicator : public HintIndicator {
 public:
  using HintIndicator::Initialize;
  // No target (or one already gone) only stores the click action.
  virtual void Initialize(Host::Handle<IEnvironmentHintTarget> target, ClickAction onClick);

  // Reads empty once the target is gone.
  Host::Handle<IEnvironmentHintTarget> Target;
  // The follower on the marker's own object, taken at wake; null without one.
  OverlayController* GetOverlayController() const;
  void SetOverlayController(OverlayController* controller);

  void Awake() override;

  static void Describe(Host::ComponentSchema<EnvironmentHintIndicator>& s);

 private:
  Host::Handle<OverlayController> _overlayController;
};

}  // namespace Velmora::Puzzle::Hints
