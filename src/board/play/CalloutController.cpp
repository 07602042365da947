// The callout base: showing, hiding and colouring.
#include "board/play/CalloutController.h"

#include "effects/OverlayController.h"
#include "host/math/MathJson.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace Velmora::Logic::Iso {

// Shows or hides a callout by moving its dock and pointer between active and parked positions, not
// by deactivating objects. Awake captures the dock colour that ResetCalloutColor later restores.
void CalloutController::Describe(Host::ComponentSchema<CalloutController>& s) { DescribeCallout(s); }

void CalloutController::Awake() {
  if (Host::Image* d = dock.Get()) _defaultColor = d->color;
}

void CalloutController::EnableCallout(bool enabled) {
  shown_ = enabled;
  // The target is read at this moment, so _pointerTarget must be set before the callout is
  // enabled. Changing it later needs another call to move the pointer.
  if (Host::Image* p = pointer.Get())
    if (auto* follower = p->gameObject()->GetComponent<OverlayController>())
      follower->UpdateTarget(enabled ? _pointerTarget : OffscreenPointerPosition);
  if (Host::Image* d = dock.Get())
    if (auto* rect = d->gameObject()->GetComponent<Host::RectTransform>())
      rect->SetAnchoredPosition(enabled ? activeDockPosition : inactiveDockPosition);
}

void CalloutController::SetCalloutColor(Host::Color color) {
  if (Host::Image* d = dock.Get()) d->color = color;
}

void CalloutController::ResetCalloutColor() {
  // The pointer goes back to plain white, while the dock gets the colour saved in Awake, or white
  // if none was saved.
  if (Host::Image* p = pointer.Get()) p->color = Host::Color::white();
  if (Host::Image* d = dock.Get()) d->color = _defaultColor;
}

std::vector<Host::Image*> CalloutController::Sprites() const { return gameObject()->GetComponentsInChildren<Host::Image>(true); }

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::CalloutController)
