// One of the tutorial's two characters (Nalweh, Torvesa): a puzzle actor that the tutorial finds by
// its actor name among the live tutorial actors (InstancesTracker<TutorialActor>), joined after the
// actor's own wake-up and left after its own destruction.
#pragma once

#include "dialogue/PuzzleActor.h"
#include "host/core/Delegate.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Tutorial {

class TutorialActor : public Dialogue::PuzzleActor {
 public:
  static void Describe(Host::ComponentSchema<TutorialActor>& s) { s.Field("actorName", static_cast<std::string TutorialActor::*>(&TutorialActor::actorName)); }

  void Awake() override;
  void OnDestroy() override;

  // The first live tutorial actor of that name, or none.
  static TutorialActor* Find(std::string_view actorName);

  // Stand-ins until the puzzle actors' taps land.
  void RegisterTapCallback(Host::Action action) { tapAction_ = std::move(action); }
  void ClearTapCalback() { tapAction_ = {}; }
  void EnableTap(bool enable) { tapEnabled_ = enable; }
  bool IsTapEnabled() const { return tapEnabled_; }
  void Tap() {
    if (tapEnabled_ && tapAction_) tapAction_();
  }

 private:
  Host::Action tapAction_;
  bool tapEnabled_ = false;
};

}  // namespace Velmora::Tutorial
