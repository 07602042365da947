// A touch source for tests that spell out each frame's touches: every sample hands out the next
// queued frame, and no touches once the queue is empty.
#pragma once

#include <deque>
#include <vector>

#include "host/input/TouchSource.h"

namespace Testing {

class QueuedTouchSource : public Host::TouchSource {
 public:
  std::deque<std::vector<Host::Touch>> frames;

  void Add(std::vector<Host::Touch> touches) { frames.push_back(std::move(touches)); }
  // One frame with one finger.
  void Add(Host::TouchPhase phase, Host::Vector2 at, int finger = 0) { Add({Host::Touch{finger, at, {}, phase}}); }

  Host::InputFrame Sample(std::int64_t, double) override {
    Host::InputFrame frame;
    if (!frames.empty()) {
      frame.touches = std::move(frames.front());
      frames.pop_front();
    }
    return frame;
  }
};

}  // namespace Testing
