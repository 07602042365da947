// The tap controller of a tutorial piece: the board's own, under the tutorial's name.
#pragma once

#include "board/play/IsoTouchController.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Tutorial {

class TutorialIsoTouchController : public Logic::Iso::IsoTouchController {
 public:
  static void Describe(Host::ComponentSchema<TutorialIsoTouchController>& s) {
    s.Field("colliders", static_cast<std::vector<Host::Handle<Host::Collider2D>> TutorialIsoTouchController::*>(
                             &TutorialIsoTouchController::colliders));
  }
};

}  // namespace Velmora::Tutorial
