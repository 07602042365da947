// Where the touches of a frame come from: a scripted timeline in tests and headless runs, the
// window's mouse and fingers in the game.
#pragma once

#include <cstdint>
#include <vector>

#include "host/input/Touch.h"

namespace Host {

// What the platform reported for one frame.
struct InputFrame {
  std::vector<Touch> touches;  // in the platform's order; index 0 is the first listed finger
  bool backKeyReleased = false;
};

class TouchSource {
 public:
  virtual ~TouchSource() = default;
  // Called once per frame, at the input phase, with the frame number and real time in seconds.
  virtual InputFrame Sample(std::int64_t frame, double realTime) = 0;
};

}  // namespace Host
