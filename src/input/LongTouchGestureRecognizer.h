// A long touch: held for more than minLongTouchTime seconds without moving more than
// allowableMovement pixels from the last point that kept it alive.
#pragma once

#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class LongTouchGestureRecognizer : public GestureRecognizer2 {
 public:
  const float minLongTouchTime = 0.75f;  // seconds of real time
  const int allowableMovement = 10;      // whole pixels
  const bool allowsRestart = false;

  void EnableTouches() override { SubscribeTo(BeganEvents | StationaryEvents | MovedEvents | EndedEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents | StationaryEvents | MovedEvents | EndedEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gesturePossible.position; }
  // Seconds since touching down while the long touch runs or has just ended; 0 otherwise.
  float TotalTimeTouched() const;

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void OnTouchStationary(TouchManager*, HTouch touch) override;
  void OnTouchMoved(TouchManager*, HTouch touch) override;
  void OnTouchEnded(TouchManager*, HTouch touch) override;
  void GestureIsPossible(const HTouch&) override {}
  void GestureDidChange(const HTouch&) override {}

 private:
  // The stationary rule on the loaded gesture.
  void HoldStill(const HTouch& touch);
};

}  // namespace Velmora::Input
