// Counts touch-downs: each one ends at once and is collected, so GetTouchCount() gives the
// touch-downs since the last reset.
#pragma once

#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class MultiTouchGestureRecognizer : public GestureRecognizer2 {
 public:
  void EnableTouches() override { SubscribeTo(BeganEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gestureEnded.position; }

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void GestureDidBegin(const HTouch&) override {}
};

}  // namespace Velmora::Input
