// One finger on the screen as the platform reports it for the current frame.
//
// Screen space: pixels, origin at the lower left corner of the screen, x to the right, y upwards.
#pragma once

#include <string_view>

#include "host/math/Vector.h"

namespace Host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* ToText(TouchPhase phase);
bool EnumFromText(std::string_view text, TouchPhase& out);

struct Touch {
  int fingerId = 0;       // the platform's identity of the finger; reused once the finger lifts
  Vector2 position;       // pixels, origin bottom-left
  Vector2 deltaPosition;  // pixels moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Host
