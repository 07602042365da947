// The event trigger's handlers and log lines.
#include "input/EventTrigger.h"

#include "host/core/Log.h"
#include "host/objects/GameObject.h"

namespace Velmora::Input {

namespace {
// Builds a 2D handler for the chosen gesture type at each enabling and logs what it reports. Each
// case of the switch in OnEnable has GestureFactory bind the matching callback and register the
// handler with its recognizer, and only then is the collider set. The result is kept as the common
// GestureHandler<> type, so one field serves all kinds. Disabling switches the handler off but
// keeps the pointer.
template <class H>
std::shared_ptr<GestureHandler<>> WithCollider(std::shared_ptr<H> handler, Host::Collider2D* collider) {
  handler->SetCollider(collider);
  return handler;
}
}  // namespace

void EventTrigger::OnEnable() {
  // Read once per enabling, so a collider assigned later reaches a handler only at the next
  // enabling.
  Host::Collider2D* collider = targetCollider2D.Get();
  switch (gestureType) {
    case GestureType::NONE: return;
    case GestureType::TOUCH:
      gestureHandler = WithCollider(GestureFactory::Touch2D({this, &EventTrigger::OnTouch}), collider);
      break;
    case GestureType::TAP:
      gestureHandler = WithCollider(GestureFactory::SingleTap2D({this, &EventTrigger::OnSingleTap}), collider);
      break;
    case GestureType::MULTI_TAP:
      gestureHandler = WithCollider(GestureFactory::MultiTap2D({this, &EventTrigger::OnMultiTap}), collider);
      break;
    case GestureType::LONG_TOUCH:
      gestureHandler = WithCollider(GestureFactory::LongTouch2D({this, &EventTrigger::OnLongTouch}), collider);
      break;
    case GestureType::SWIPE:
      gestureHandler = WithCollider(GestureFactory::Swipe2D({this, &EventTrigger::OnSwipe}), collider);
      break;
    case GestureType::DRAG:
      gestureHandler = WithCollider(GestureFactory::Drag2D({this, &EventTrigger::OnDrag}), collider);
      break;
    case GestureType::MULTI_TOUCH:
      gestureHandler = WithCollider(GestureFactory::MultiTouch2D({this, &EventTrigger::OnMultiTouch}), collider);
      break;
    case GestureType::MULTI_TOUCH_SWIPE:
      gestureHandler =
          WithCollider(GestureFactory::MultiTouchSwipe2D({this, &EventTrigger::OnMultiTouchSwipe}), collider);
      break;
  }
}

void EventTrigger::OnDisable() {
  if (gestureHandler) gestureHandler->Disable();
}

void EventTrigger::OnTouch(TouchGestureRecognizer*, HGesture) { Host::Log::Info("Touched: " + gameObject()->name); }

void EventTrigger::OnSingleTap(SingleTapGestureRecognizer*, HGesture gesture) {
  if (gesture.state == GestureState::ENDED) Host::Log::Info("Single Tap Ended!");
}

void EventTrigger::OnMultiTap(MultiTapGestureRecognizer*, HGesture gesture) {
  if (gesture.state == GestureState::ENDED) Host::Log::InfoFormat("Multi Tap Ended with {0} taps!", gesture.tapCount);
}

void EventTrigger::OnLongTouch(LongTouchGestureRecognizer*, HGesture gesture) {
  if (gesture.state == GestureState::BEGAN) Host::Log::Info("Looooooong Touch Began!");
  if (gesture.state == GestureState::ENDED) Host::Log::Info("Looooooong Touch Ended!");
}

void EventTrigger::OnSwipe(SwipeGestureRecognizer* recognizer, HGesture gesture) {
  // The direction is asked of the recognizer, since the log line is written at the moment the
  // swipe begins.
  if (gesture.state == GestureState::BEGAN)
    Host::Log::Info(std::string("Swipe Direction: ") + ToText(recognizer->GetSwipeDirection()));
  if (gesture.state == GestureState::ENDED) Host::Log::Info("Swipe Ended");
}

void EventTrigger::OnMultiTouchSwipe(MultiTouchSwipeGestureRecognizer* recognizer, HGesture gesture) {
  // The multi-touch recognizer converts to SwipeGestureRecognizer, so both kinds of swipe share
  // the same log lines.
  OnSwipe(recognizer, gesture);
}

void EventTrigger::OnDrag(DragGestureRecognizer* recognizer, HGesture gesture) {
  // The logged value is the straight line from the touch-down point, not the length of the path:
  // from (10, 10) to (13, 14) it is 5, whatever the route. The BEGAN step logs nothing.
  if (gesture.state == GestureState::CHANGED)
    Host::Log::InfoFormat("Distance: {0}", Host::Vector2::Distance(gesture.position, recognizer->GetOrigin()));
  if (gesture.state == GestureState::ENDED) Host::Log::Info("Drag Ended");
}

// The state is not looked at, so each callback writes a line, whichever phase the gesture is in.
void EventTrigger::OnMultiTouch(MultiTouchGestureRecognizer* recognizer, HGesture) {
  Host::Log::InfoFormat("Touched: {0}", recognizer->GetTouchCount());
}

}  // namespace Velmora::Input

HOST_REGISTER_COMPONENT(Velmora::Input::EventTrigger)
