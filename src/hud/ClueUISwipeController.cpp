/*
 * Turns a finished sideways swipe into one page turn on the ClueUIController of the same object.
 * Awake creates the gesture handler, Start gives it its collider and camera, and OnEnable and
 * OnDisable keep it in step with the component. Without a registered gesture source the handler
 * stays null and the lifecycle methods pass it over.
 */
#include "hud/ClueUISwipeController.h"

#include "framework/GrandCentralDispatch.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/physics/BoxCollider2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "hud/ClueUIController.h"
#include "input/GestureFactory.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

void ClueUISwipeController::Describe(Host::ComponentSchema<ClueUISwipeController>& s) {
  s.Field("uiCamera", &ClueUISwipeController::uiCamera);
}

void ClueUISwipeController::Awake() {
  // A scene built without a gesture layer has no swipes.
  if (Bus::IsRequestRegistered<Input::GestureFactory, Input::SwipeGestureRecognizer*>())
    swipeHandler = Input::GestureFactory::Swipe2D({this, &ClueUISwipeController::OnSwipe});
}

void ClueUISwipeController::Start() {
  if (!swipeHandler) return;
  swipeHandler->SetCollider(GetComponentInChildren<Host::BoxCollider2D>(true));
  swipeHandler->SetCamera(uiCamera.Get());
  swipeHandler->handleOverUI = true;
  // The panel's Awake may already have disabled this component, and the handler must then stay
  // off.
  if (enabled()) swipeHandler->Enable();
}

void ClueUISwipeController::OnEnable() {
  if (swipeHandler) swipeHandler->Enable();
}

void ClueUISwipeController::OnDisable() {
  if (swipeHandler) swipeHandler->Disable();
}

void ClueUISwipeController::OnDestroy() {
  if (swipeHandler) swipeHandler->Disable();
  swipeHandler.reset();
}

void ClueUISwipeController::OnSwipe(Input::SwipeGestureRecognizer* recognizer, Input::HGesture gesture) {
  // Acting only on the end of the gesture makes one swipe turn one page.
  if (gesture.state != Input::GestureState::ENDED || !recognizer) return;
  ClueUIController* panel = GetComponent<ClueUIController>();
  if (!panel) return;
  const Direction direction = recognizer->GetSwipeDirection();
  if (direction == Direction::RIGHT) panel->PreviousClue();
  if (direction == Direction::LEFT) panel->NextClue();
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::ClueUISwipeController)
