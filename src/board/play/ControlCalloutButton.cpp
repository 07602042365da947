// Callout buttons.
#include "board/play/ControlCalloutButton.h"

#include "board/play/PuzzlePieceCalloutController.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/UIButton.h"

namespace Velmora::Logic::Iso::Puzzle {

// Connects an interface button's click to the callout that owns it. Awake subscribes, a click
// finds the parent callout and passes it this component, and OnDestroy unsubscribes. The button is
// looked up on the object at each use, not cached.
void ControlCalloutButton::Describe(Host::ComponentSchema<ControlCalloutButton>& s) {
  s.Field("calloutEventType", &ControlCalloutButton::calloutEventType);
}

void ControlCalloutButton::Awake() {
  if (Host::UIButton* button = Button()) {
    button->onClick.AddListener({this, &ControlCalloutButton::OnClick});
    listening_ = true;
  }
}

void ControlCalloutButton::OnDestroy() {
  // The listener is removed by the same object and method pair that Awake added, and only if Awake
  // found a button.
  if (Host::UIButton* button = Button(); button && listening_) button->onClick.RemoveListener({this, &ControlCalloutButton::OnClick});
  listening_ = false;
}

Host::UIButton* ControlCalloutButton::Button() const { return gameObject()->GetComponent<Host::UIButton>(); }

bool ControlCalloutButton::IsInteractable() const {
  const Host::UIButton* button = Button();
  // An object without an interface button counts as not interactable.
  return button && button->interactable;
}

void ControlCalloutButton::SetInteractable(bool interactable) {
  if (Host::UIButton* button = Button()) button->interactable = interactable;
}

void ControlCalloutButton::OnClick() {
  // Outside a piece callout the click does nothing.
  if (auto* callout = GetComponentInParent<PuzzlePieceCalloutController>()) callout->HandleButton(this);
}

Host::Image* ControlCalloutButton::Image() const {
  auto images = gameObject()->GetComponentsInChildren<Host::Image>(true);
  // Null when there is no image, so callers must check.
  return images.empty() ? nullptr : images.front();
}

}  // namespace Velmora::Logic::Iso::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::Puzzle::ControlCalloutButton)
