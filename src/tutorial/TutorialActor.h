// One of the tutorial's two characters (Nalweh, Torvesa): a puzzle actor that the tutorial finds by
// its actor name among the live tutorial actors (InstancesTracker<TutorialActor>), joined after the
// actor's own wake-up and left after its own destruction. Its tap is the puzzle actor's.
#pragma once

#include <string>
#include <string_view>

#include "dialogue/PuzzleActor.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Tutorial {

class TutorialActor : public Dialogue::PuzzleActor {
 public:
  static void Describe(Host::ComponentSchema<TutorialActor>& s) {
    s.Field("actorName", static_cast<std::string TutorialActor::*>(&TutorialActor::actorName))
        .Field("attachHint", static_cast<bool TutorialActor::*>(&TutorialActor::attachHint))
        .Field("hintIndicatorPos",
               static_cast<Host::Handle<Host::GameObject> TutorialActor::*>(&TutorialActor::hintIndicatorPos));
  }

  void Awake() override;
  void OnDestroy() override;

  // The first live tutorial actor of that name, or none.
  static TutorialActor* Find(std::string_view actorName);
};

}  // namespace Velmora::Tutorial
