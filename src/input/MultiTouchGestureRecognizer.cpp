// Touch-down counting.
#include "input/MultiTouchGestureRecognizer.h"

namespace Velmora::Input {

void MultiTouchGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  if (gesture.state == GestureState::ENDED) {
    ResetCurrentGesture();
    recognizedGestures.clear();
  }
  gesture.state = GestureState::ENDED;
  SetCurrentGesture(touch);
  // Collected after the handler ran, so a handler sees the count without this touch.
  recognizedGestures.push_back(gesture);
}

}  // namespace Velmora::Input
