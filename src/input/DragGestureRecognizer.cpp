// Distance and speed rules of the drag.
#include "input/DragGestureRecognizer.h"

#include "input/LineMaths.h"

namespace Velmora::Input {

// Moves a drag through its states: touch-down sets POSSIBLE, a move that is far and fast enough
// sets BEGAN, later moves set CHANGED, and the release goes to EndOrFailOnRelease. Distance, speed
// and direction are measured from the touch-down point and time kept in gestureHistory.
float DragGestureRecognizer::GetCurrentVelocity(float distance, float currentTime) const {
  return LineMaths::Velocity(distance, currentTime, gestureHistory.gesturePossible.time);
}

Direction DragGestureRecognizer::GetDragDirection() {
  return LineMaths::CalculateLineDirection(GetOrigin(), gesture.position);
}

void DragGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // No reset: the handler hit at the touch-down point becomes active, if any is hit.
  gesture.state = GestureState::POSSIBLE;
  SetCurrentGesture(touch);
}

void DragGestureRecognizer::OnTouchMoved(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  if (gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED) {
    gesture.state = GestureState::CHANGED;
    SetCurrentGesture(touch);
  } else if (gesture.state == GestureState::POSSIBLE) {
    const float d = Host::Vector2::Distance(touch.position, GetOrigin());
    // Both limits are inclusive and both must hold. A finger that is 8 pixels away after 2 seconds
    // averages 4 pixels per second, so it stays POSSIBLE.
    if (d >= minDragDistance && GetCurrentVelocity(d, touch.time) >= minVelocity) {
      gesture.state = GestureState::BEGAN;
      SetCurrentGesture(touch);
    }
  }
}

void DragGestureRecognizer::OnTouchEnded(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  EndOrFailOnRelease(touch);
}

}  // namespace Velmora::Input
