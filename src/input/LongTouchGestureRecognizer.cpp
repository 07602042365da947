// Hold time and movement rules of the long touch.
#include "input/LongTouchGestureRecognizer.h"

namespace Velmora::Input {

// Measured between the stored gesture's time and the touch-down, not up to now, so the value moves
// only when a new touch is stored.
float LongTouchGestureRecognizer::TotalTimeTouched() const {
  const GestureState s = gesture.state;
  if (s == GestureState::BEGAN || s == GestureState::CHANGED || s == GestureState::ENDED)
    return gesture.time - gestureHistory.gesturePossible.time;
  return 0;
}

void LongTouchGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // A touch-down in any state but READY drops the old gesture first, so the hold time and the
  // movement start afresh from this point.
  if (gesture.state != GestureState::READY) ResetCurrentGesture();
  gesture.state = GestureState::POSSIBLE;
  SetCurrentGesture(touch);
}

void LongTouchGestureRecognizer::HoldStill(const HTouch& touch) {
  // Once the touch runs, each call stores the newest point, so the movement limit follows a slowly
  // drifting finger.
  if (gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED) {
    gesture.state = GestureState::CHANGED;
    SetCurrentGesture(touch);
  } else if (gesture.state == GestureState::POSSIBLE && touch.time - gesture.time > minLongTouchTime) {
    gesture.state = GestureState::BEGAN;
    SetCurrentGesture(touch);
  }
}

void LongTouchGestureRecognizer::OnTouchStationary(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  HoldStill(touch);
}

void LongTouchGestureRecognizer::OnTouchMoved(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // Measured from the point stored with the current state, truncated to whole pixels.
  const int d = static_cast<int>(Host::Vector2::Distance(touch.position, gesture.position));
  // Because of the truncation 10.9 pixels counts as 10 and is kept, while 11 is over the limit.
  if (d > allowableMovement) {
    const bool running = gesture.state == GestureState::BEGAN || gesture.state == GestureState::CHANGED;
    gesture.state = running ? GestureState::ENDED : GestureState::FAILED;
    SetCurrentGesture(touch);
    return;
  }
  // A small movement counts as holding still, so a trembling finger can still begin the long
  // touch.
  HoldStill(touch);
}

void LongTouchGestureRecognizer::OnTouchEnded(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  EndOrFailOnRelease(touch);
}

}  // namespace Velmora::Input
