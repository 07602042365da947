// One gesture's state as handed to a handler: the touch event that entered the state.
#pragma once

#include "host/math/Vector.h"
#include "input/GestureState.h"

namespace Velmora::Input {

struct HGesture {
  GestureState state = GestureState::READY;
  float time = 0;          // HTouch.time of the event that entered the state
  int tapCount = 0;        // multi tap only
  Host::Vector2 position;  // screen pixels of that event

  HGesture() = default;
  explicit HGesture(GestureState startState) : state(startState) {}
  HGesture(GestureState s, float t, int taps, Host::Vector2 p) : state(s), time(t), tapCount(taps), position(p) {}
};

}  // namespace Velmora::Input
