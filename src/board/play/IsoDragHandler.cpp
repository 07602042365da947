// The drag handler base: one step per gesture phase.
#include "board/play/IsoDragHandler.h"

#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"

namespace Velmora::Logic::Iso {

using Input::GestureState;

// Without a registered gesture layer the handler stays null and the other methods do nothing. A
// subclass that overrides this must call it, or its drag steps are never reached.
void IsoDragHandler::Awake() {
  if (GrandCentralDispatch::IsRequestRegistered<Input::GestureFactory, Input::DragGestureRecognizer*>())
    _dragHandler = Input::GestureFactory::CompositeDrag2D({this, &IsoDragHandler::Dispatch});
}

void IsoDragHandler::OnEnable() {
  if (_dragHandler) _dragHandler->Enable();
}

void IsoDragHandler::OnDisable() {
  if (_dragHandler) _dragHandler->Disable();
}

void IsoDragHandler::OnDestroy() { _dragHandler.reset(); }

// Colliders passed before Awake has made the handler are dropped, not kept for later.
void IsoDragHandler::SetColliders(const std::vector<Host::Collider2D*>& colliders) {
  if (_dragHandler) _dragHandler->SetColliders(colliders);
}

// The single entry point for the gesture. It is private and not virtual, so subclasses take part
// only by overriding the steps, whose base versions are empty; a phase left alone is simply
// ignored.
void IsoDragHandler::Dispatch(Input::DragGestureRecognizer* recognizer, Input::HGesture gesture) {
  switch (gesture.state) {
    case GestureState::READY: DragReady(recognizer, gesture); break;
    case GestureState::BEGAN: DragBegan(recognizer, gesture); break;
    case GestureState::CHANGED: DragChanged(recognizer, gesture); break;
    case GestureState::POSSIBLE: DragPossible(recognizer, gesture); break;
    case GestureState::ENDED: DragEnded(recognizer, gesture); break;
    case GestureState::FAILED: DragFailed(recognizer, gesture); break;
  }
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::IsoDragHandler)
