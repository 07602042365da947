// One polled touch as the gesture layer sees it, copied into every touch event.
#pragma once

#include "host/input/Touch.h"
#include "host/math/Vector.h"

namespace Velmora::Input {

struct HTouch {
  int touchId = 0;              // index in this frame's touch list (0 to 4), not the finger's identity
  Host::Vector2 position;       // screen pixels, origin bottom-left, y up
  Host::Vector2 deltaPosition;  // pixels since the previous frame
  Host::TouchPhase phase = Host::TouchPhase::Began;
  float time = 0;  // real seconds since start-up when polled (not scaled)
  bool overUI = false;
};

}  // namespace Velmora::Input
