// Callout buttons.
#include "board/play/ControlCalloutButton.h"

#include "board/play/BoardImage.h"
#include "board/play/PuzzlePieceCalloutController.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso::Puzzle {

void ControlCalloutButton::Describe(Host::ComponentSchema<ControlCalloutButton>& s) {
  s.Field("calloutEventType", &ControlCalloutButton::calloutEventType).Field("interactable", &ControlCalloutButton::interactable);
}

void ControlCalloutButton::Press() {
  if (!interactable || !gameObject()->activeInHierarchy()) return;
  if (auto* callout = GetComponentInParent<PuzzlePieceCalloutController>()) callout->HandleButton(this);
}

BoardImage* ControlCalloutButton::Image() const {
  auto images = gameObject()->GetComponentsInChildren<BoardImage>(true);
  return images.empty() ? nullptr : images.front();
}

}  // namespace Velmora::Logic::Iso::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::Puzzle::ControlCalloutButton)
