// Tap counting and the timed end of a tap series.
#include "input/MultiTapGestureRecognizer.h"

#include "host/routines/YieldInstruction.h"
#include "input/TouchManager.h"

namespace Velmora::Input {

void MultiTapGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // The READY branch below then takes this same touch-down as tap 1 of a new series.
  if (gesture.state == GestureState::ENDED || gesture.state == GestureState::FAILED) ResetCurrentGesture();
  if (gesture.state == GestureState::POSSIBLE || gesture.state == GestureState::CHANGED) {
    gesture.tapCount += 1;
    gesture.state = GestureState::CHANGED;
    // Storing the touch moves gesture.time on to this touch-down, so the release is timed against
    // its own tap and not against the first one.
    SetCurrentGesture(touch);
  } else if (gesture.state == GestureState::READY) {
    gesture.tapCount = 1;
    gesture.state = GestureState::POSSIBLE;
    SetCurrentGesture(touch);
  }
}

void MultiTapGestureRecognizer::OnTouchEnded(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  if (gesture.state != GestureState::POSSIBLE && gesture.state != GestureState::CHANGED) return;
  // Down at 2.00 s, a release at 2.20 s is in time (2.00 is not below 1.97), but one at 2.30 s is
  // late (2.00 is below 2.07).
  const bool inTime = !(gesture.time < touch.time - multiTapRate);
  if (inTime && Host::Vector2::Distance(touch.position, GetOrigin()) < static_cast<float>(minMovement)) {
    // Each qualifying release starts its own wait and cancels no earlier one; the first to wake
    // ends the series.
    if (TouchManager* poller = Poller()) poller->StartCoroutine(WaitForGestureToEnd(touch));
  } else {
    gesture.state = GestureState::FAILED;
    SetCurrentGesture(touch);
  }
}

Host::Routine MultiTapGestureRecognizer::WaitForGestureToEnd(HTouch touch) {
  const std::weak_ptr<int> life = life_;
  co_yield Host::Wait::Seconds(multiTapRate);
  // Must come before any use of a member: the weak pointer lives in the routine itself and can be
  // read after the recognizer is gone.
  if (life.expired()) co_return;
  if (!GetCurrentGesture(touch)) co_return;
  if (gesture.state != GestureState::ENDED) {
    gesture.state = GestureState::ENDED;
    SetCurrentGesture(touch);
  }
}

}  // namespace Velmora::Input
