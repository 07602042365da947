// An ant mound of the tutorial's second part, standing on one floor cell. So far only what the
// sequencer commands use: its cell, its pulse, and the list of live mounds
// (InstancesTracker<TutorialAntIcon>, from wake to destruction, in the order they woke). The mark,
// its sprites, the tap and the callout come with the tutorial's deduction puzzle.
#pragma once

#include "host/grid/GridJson.h"
#include "host/math/VectorInt.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Tutorial {

class TutorialAntIcon : public Host::Component {
 public:
  static constexpr float HighlightDuration = 0.5f;
  static constexpr float ScaleFactor = 1.1f;

  Host::Vector2Int gridCellPos;  // the floor cell the mound stands on (grid space)

  static void Describe(Host::ComponentSchema<TutorialAntIcon>& s) { s.Field("gridCellPos", &TutorialAntIcon::gridCellPos); }

  void Awake() override;
  void OnDestroy() override;

  Host::Vector2Int GridCellPos() const { return gridCellPos; }
  // An endless yoyo of the mound's scale to 1.1 and back, 0.5 s each way; a running one starts over.
  void Highlight();
  // The scale goes back to where the pulse began.
  void Unhighlight();
};

}  // namespace Velmora::Tutorial
