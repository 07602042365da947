// The window's fingers: the mouse's left button is finger 0, each touch-screen finger a further
// touch (ids from 1, reused once a finger lifts), Escape going up is the back key, F1 the
// developer panel's key.
//
// The window feeds it every SDL event; Sample reports, once per frame, each finger's phase since
// the previous frame (Began, Moved, Stationary, Ended). A finger that goes down and up within one
// frame reports Began in that frame and Ended in the next, so no press is ever lost.
#pragma once

#include <cstdint>
#include <vector>

#include "host/input/TouchSource.h"
#include "host/math/Vector.h"

namespace Host {

class SdlTouchSource : public TouchSource {
 public:
  // `sdlEvent` is an SDL_Event; screen size in pixels converts touch-screen coordinates.
  void HandleEvent(const void* sdlEvent, int screenWidth, int screenHeight);
  InputFrame Sample(std::int64_t frame, double realTime) override;
  // Wheel steps since the last call (positive: away from the user).
  float TakeWheel();
  // Where the mouse was last seen (screen pixels, origin bottom-left), pressed or not.
  Vector2 PointerPosition() const { return pointer_; }

  // What the events mean, platform-free (also what tests drive).
  void Press(std::int64_t deviceFinger, Vector2 position);
  void Move(std::int64_t deviceFinger, Vector2 position);
  void Release(std::int64_t deviceFinger, Vector2 position);
  void BackKeyUp() { backKey_ = true; }
  void KeyUp(Key key) { keys_ |= static_cast<std::uint32_t>(key); }
  void Wheel(float steps) { wheel_ += steps; }
  void Hover(Vector2 position) { pointer_ = position; }
  static constexpr std::int64_t MouseFinger = -1;

 private:
  struct Finger {
    std::int64_t device = 0;
    int fingerId = 0;
    Vector2 position, reported;
    bool reportedBegan = false;
    bool released = false;
  };
  Finger* Find(std::int64_t device);
  std::vector<Finger> fingers_;
  bool backKey_ = false;
  std::uint32_t keys_ = 0;
  float wheel_ = 0;
  Vector2 pointer_;
};

}  // namespace Host
