// A drag: begins once the finger is minDragDistance pixels from where it touched down at an average
// speed since then of at least minVelocity pixels per second; taken by the handler under the finger
// at that moment.
#pragma once

#include "framework/Direction.h"
#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class DragGestureRecognizer : public GestureRecognizer2 {
 public:
  const float minDragDistance = 5;  // pixels
  const float minVelocity = 5;      // pixels per second

  void EnableTouches() override { SubscribeTo(BeganEvents | MovedEvents | EndedEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents | MovedEvents | EndedEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gesturePossible.position; }

  float GetCurrentDistance(Host::Vector2 position) { return Host::Vector2::Distance(GetOrigin(), position); }
  float GetCurrentVelocity(float distance, float currentTime) const;
  Direction GetDragDirection();

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void OnTouchMoved(TouchManager*, HTouch touch) override;
  void OnTouchEnded(TouchManager*, HTouch touch) override;
};

}  // namespace Velmora::Input
