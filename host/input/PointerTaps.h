// Fingers that tap things: a finger that goes down on a target and lifts again without travelling
// farther than the slop taps it. What a target is, and whether the lift is still over it, is the
// caller's: the interface's buttons and the developer panel's buttons share this bookkeeping.
//
//   PointerTaps<Handle<UIButton>> taps;
//   taps.Route(Input::touches(), slop, [](Vector2 at) { return ButtonUnder(at); },   // optional target
//              [](const Handle<UIButton>& button, Vector2 liftedAt) { ... });          // each tap
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/input/Touch.h"
#include "host/math/Vector.h"

namespace Host {

template <class Target>
class PointerTaps {
 public:
  // One frame of touches. `hit(point)` gives the target under a point or nothing; `tapped(target,
  // point)` runs for each finger that lifts (at `point`) after going down on `target` within the slop.
  // A finger that drags, goes down on nothing or is cancelled taps nothing.
  template <class Hit, class Tapped>
  void Route(const std::vector<Touch>& touches, float slop, Hit&& hit, Tapped&& tapped) {
    for (const Touch& touch : touches) {
      auto found = byFinger_.find(touch.fingerId);
      switch (touch.phase) {
        case TouchPhase::Began:
          if (std::optional<Target> target = hit(touch.position))
            byFinger_.insert_or_assign(touch.fingerId, Press{std::move(*target), touch.position, false});
          else if (found != byFinger_.end())
            byFinger_.erase(found);
          break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
          if (found != byFinger_.end() && (touch.position - found->second.start).magnitude() > slop) found->second.dragged = true;
          break;
        case TouchPhase::Ended: {
          if (found == byFinger_.end()) break;
          const Press press = found->second;
          byFinger_.erase(found);
          if (!press.dragged && (touch.position - press.start).magnitude() <= slop) tapped(press.target, touch.position);
          break;
        }
        case TouchPhase::Canceled:
          if (found != byFinger_.end()) byFinger_.erase(found);
          break;
      }
    }
  }

 private:
  struct Press {
    Target target;
    Vector2 start;
    bool dragged = false;
  };
  std::map<int, Press> byFinger_;
};

}  // namespace Host
