// Touch-down to ENDED.
#include "input/TouchGestureRecognizer.h"

namespace Velmora::Input {

void TouchGestureRecognizer::OnTouchBegan(TouchManager*, HTouch touch) {
  if (!GetCurrentGesture(touch)) return;
  // The reset clears the active handler, so the handler under the touch-down point gets ENDED.
  ResetCurrentGesture();
  gesture.state = GestureState::ENDED;
  SetCurrentGesture(touch);
}

}  // namespace Velmora::Input
