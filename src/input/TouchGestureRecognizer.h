// A plain touch: every touch-down ends at once and goes to the handler under it.
#pragma once

#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class TouchGestureRecognizer : public GestureRecognizer2 {
 public:
  void EnableTouches() override { SubscribeTo(BeganEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gestureEnded.position; }

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
};

}  // namespace Velmora::Input
