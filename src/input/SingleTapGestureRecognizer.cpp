// Touch-down to POSSIBLE, release to ENDED or FAILED.
#include "input/SingleTapGestureRecognizer.h"

namespace Velmora::Input {

void SingleTapGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // Unconditional, so a touch-down starts a new tap whatever became of the last one.
  ResetCurrentGesture();
  gesture.state = GestureState::POSSIBLE;
  SetCurrentGesture(touch);
}

void SingleTapGestureRecognizer::OnTouchEnded(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // Time is judged before distance. Down at 5.00 s, a release at 5.40 s fails (5.07 is above
  // 5.00); at 5.30 s the distance decides.
  if (touch.time - multiTapRate > gesture.time)
    gesture.state = GestureState::FAILED;
  else if (Host::Vector2::Distance(touch.position, GetOrigin()) < static_cast<float>(minMovement))
    gesture.state = GestureState::ENDED;
  else
    gesture.state = GestureState::FAILED;
  SetCurrentGesture(touch);
}

}  // namespace Velmora::Input
