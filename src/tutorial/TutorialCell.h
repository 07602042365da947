// On each cell object of a tutorial piece: how high the cell's graphic stands, for the check that
// tells the conversation a short piece is hidden behind tall ones.
#pragma once

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"
#include "tutorial/VisualHeight.h"

namespace Velmora::Tutorial {

class TutorialCell : public Host::Component {
 public:
  VisualHeight visualHeight = VisualHeight::Short;

  static void Describe(Host::ComponentSchema<TutorialCell>& s) { s.Field("visualHeight", &TutorialCell::visualHeight); }
};

}  // namespace Velmora::Tutorial
