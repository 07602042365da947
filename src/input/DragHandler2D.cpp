// The drag handler's set-up and its relay to the target behaviour.
#include "input/DragHandler2D.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "input/GestureFactory.h"

namespace Velmora::Input {

void DragHandler2D::Start() {
  if (!dynamic_cast<IDragHandler*>(iDragHandlerBehaviour.Get())) {
    Host::Log::WarningFormat("{0}: no IDragHandler found on the drag target, so drags will do nothing.",
                             gameObject()->name);
    return;
  }
  gestureHandler = GestureFactory::Drag2D({this, &DragHandler2D::HandleDrag});
  gestureHandler->SetCollider(targetCollider2D.Get());
  if (Host::Camera* camera = targetCamera.Get()) gestureHandler->SetCamera(camera);
  if (targetLayer.value != 1) gestureHandler->SetLayerMask(targetLayer);
}

void DragHandler2D::OnEnable() {
  if (gestureHandler) gestureHandler->Enable();
}

void DragHandler2D::OnDisable() {
  if (gestureHandler) gestureHandler->Disable();
}

// The target is looked up at each drag, so a destroyed target is simply skipped.
void DragHandler2D::HandleDrag(DragGestureRecognizer* recognizer, HGesture gesture) {
  if (auto* target = dynamic_cast<IDragHandler*>(iDragHandlerBehaviour.Get())) target->HandleDrag(recognizer, gesture);
}

}  // namespace Velmora::Input

HOST_REGISTER_COMPONENT(Velmora::Input::DragHandler2D)
