// Distance and speed rules of the swipe.
#include "input/SwipeGestureRecognizer.h"

#include "input/LineMaths.h"

namespace Velmora::Input {

Direction SwipeGestureRecognizer::GetSwipeDirection() {
  return LineMaths::CalculateLineDirection(GetOrigin(), gesture.position);
}

void SwipeGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // The figures of the last swipe stay readable after it ends and are zeroed only here, at the
  // next touch-down.
  if (gesture.state != GestureState::READY) {
    currentDistance = 0;
    currentVelocity = 0;
    ResetCurrentGesture();
    OnSwipeReset();
  }
  gesture.state = GestureState::POSSIBLE;
  SetCurrentGesture(touch);
}

void SwipeGestureRecognizer::OnTouchMoved(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  const HGesture& down = gestureHistory.gesturePossible;
  // The straight line from touch-down, not the path travelled, so a finger that turns back lowers
  // both figures.
  currentDistance = Host::Vector2::Distance(touch.position, down.position);
  currentVelocity = LineMaths::Velocity(currentDistance, touch.time, down.time);
  // 100 pixels in 0.2 s is 500 per second and begins; 100 in 0.25 s is 400 and stays POSSIBLE. A
  // later move may still lift the average far enough.
  if (gesture.state == GestureState::POSSIBLE && currentDistance >= minSwipeDistance &&
      currentVelocity >= minVelocity) {
    gesture.state = GestureState::BEGAN;
    SetCurrentGesture(touch);
  } else if (gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED) {
    gesture.state = GestureState::CHANGED;
    SetCurrentGesture(touch);
  }
}

void SwipeGestureRecognizer::OnTouchEnded(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // A release before the swipe began fails it. Distance and velocity keep the values of the last
  // move.
  const bool running = gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED;
  gesture.state = running ? GestureState::ENDED : GestureState::FAILED;
  SetCurrentGesture(touch);
}

}  // namespace Velmora::Input
