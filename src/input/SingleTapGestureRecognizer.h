// A single tap: released at most multiTapRate seconds after touching down and less than
// minMovement pixels from where it touched down.
#pragma once

#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class SingleTapGestureRecognizer : public GestureRecognizer2 {
 public:
  const int minMovement = 20;        // pixels
  const float multiTapRate = 0.33f;  // seconds of real time

  void EnableTouches() override { SubscribeTo(BeganEvents | EndedEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents | EndedEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gesturePossible.position; }

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void OnTouchEnded(TouchManager*, HTouch touch) override;
};

}  // namespace Velmora::Input
