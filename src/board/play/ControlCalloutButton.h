// One button of the piece callout: its kind, whether it takes presses, and its press, which hands
// the button to the callout it belongs to (the nearest callout among its parents).
#pragma once

#include "board/play/CalloutEventType.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {
class BoardImage;
}

namespace Velmora::Logic::Iso::Puzzle {

class ControlCalloutButton : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<ControlCalloutButton>& s);

  // Ignored while the button is not interactable or hidden.
  void Press();
  bool IsShown() const { return gameObject()->activeSelf(); }
  void Show(bool shown) { gameObject()->SetActive(shown); }
  // The button's face: the first board image among its children.
  BoardImage* Image() const;

  CalloutEventType calloutEventType = CalloutEventType::Remove;
  bool interactable = true;
};

}  // namespace Velmora::Logic::Iso::Puzzle
