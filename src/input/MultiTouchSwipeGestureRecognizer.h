// The swipe of the multi-touch family: the same rules as the swipe, and a reset at touch-down also
// empties the collected gestures.
#pragma once

#include "input/SwipeGestureRecognizer.h"

namespace Velmora::Input {

class MultiTouchSwipeGestureRecognizer : public SwipeGestureRecognizer {
 protected:
  void OnSwipeReset() override { recognizedGestures.clear(); }
};

}  // namespace Velmora::Input
