// A swipe: begins once the finger is minSwipeDistance pixels from where it touched down at an
// average speed since then of at least minVelocity pixels per second.
#pragma once

#include "framework/Direction.h"
#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class SwipeGestureRecognizer : public GestureRecognizer2 {
 public:
  const float minSwipeDistance = 100;  // pixels
  const float minVelocity = 500;       // pixels per second
  float currentDistance = 0;
  float currentVelocity = 0;

  void EnableTouches() override { SubscribeTo(BeganEvents | MovedEvents | EndedEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents | MovedEvents | EndedEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gesturePossible.position; }
  // From the touch-down point to the gesture's latest point; at ENDED, to the release point.
  Direction GetSwipeDirection();
  float GetCurrentVelocity() const { return currentVelocity; }

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void OnTouchMoved(TouchManager*, HTouch touch) override;
  void OnTouchEnded(TouchManager*, HTouch touch) override;
  void GestureIsPossible(const HTouch&) override {}
  // What else a reset at touch-down clears.
  virtual void OnSwipeReset() {}
};

}  // namespace Velmora::Input
