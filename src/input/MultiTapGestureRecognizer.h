// A series of taps counted in tapCount; it ends multiTapRate seconds of game time after the first
// release that qualified, with the touch-downs counted until then.
#pragma once

#include <memory>

#include "input/GestureRecognizer2.h"

namespace Velmora::Input {

class MultiTapGestureRecognizer : public GestureRecognizer2 {
 public:
  const float multiTapRate = 0.23f;  // seconds
  const int minMovement = 20;        // pixels from the first tap's touch-down point

  void EnableTouches() override { SubscribeTo(BeganEvents | EndedEvents); }
  void DisableTouches() override { UnsubscribeFrom(BeganEvents | EndedEvents); }
  Host::Vector2 GetOrigin() override { return gestureHistory.gesturePossible.position; }

 protected:
  void OnTouchBegan(TouchManager*, HTouch touch) override;
  void OnTouchEnded(TouchManager*, HTouch touch) override;
  void GestureDidBegin(const HTouch&) override {}
  void GestureDidChange(const HTouch&) override {}
  void GestureDidFail(const HTouch&) override {}
  Host::Routine WaitForGestureToEnd(HTouch touch) override;

 private:
  // The end routine runs on the poller and may outlive this recognizer; it checks this first.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Velmora::Input
