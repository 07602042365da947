// The callout base: showing, hiding and colouring.
#include "board/play/CalloutController.h"

#include "board/play/BoardImage.h"
#include "host/math/MathJson.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

void CalloutController::Describe(Host::ComponentSchema<CalloutController>& s) { DescribeCallout(s); }

void CalloutController::Awake() {
  if (BoardImage* d = dock.Get()) _defaultColor = d->color;
}

void CalloutController::EnableCallout(bool enabled) {
  shown_ = enabled;
  if (BoardImage* p = pointer.Get()) p->SetTarget(enabled ? _pointerTarget : OffscreenPointerPosition);
  if (BoardImage* d = dock.Get()) d->anchoredPosition = enabled ? activeDockPosition : inactiveDockPosition;
}

void CalloutController::SetCalloutColor(Host::Color color) {
  if (BoardImage* d = dock.Get()) d->color = color;
}

void CalloutController::ResetCalloutColor() {
  if (BoardImage* p = pointer.Get()) p->color = Host::Color::white();
  if (BoardImage* d = dock.Get()) d->color = _defaultColor;
}

std::vector<BoardImage*> CalloutController::Sprites() const { return gameObject()->GetComponentsInChildren<BoardImage>(true); }

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::CalloutController)
