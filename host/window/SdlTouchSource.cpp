/*
 * Turns SDL events into one list of touches per frame. HandleEvent converts coordinates to pixels
 * with y pointing up and passes them to Press, Move and Release, which only edit the finger list.
 * Sample later derives each phase and movement from that list, then drops the fingers whose end it
 * has reported. Several moves between two samples therefore collapse into one, and wheel steps
 * bypass the frame, adding up until TakeWheel.
 */
#include "host/window/SdlTouchSource.h"

#include <SDL.h>

#include <algorithm>

namespace Host {

SdlTouchSource::Finger* SdlTouchSource::Find(std::int64_t device) {
  // Skips released fingers, so a device pressed again before the next Sample gets a new entry. The
  // pointer goes stale once the vector grows or erases.
  for (auto& f : fingers_)
    if (f.device == device && !f.released) return &f;
  return nullptr;
}

void SdlTouchSource::Press(std::int64_t device, Vector2 position) {
  if (Find(device)) return;
  int id = 0;
  if (device != MouseFinger) {
    // Takes the lowest free id: with 1 and 3 in use, the new finger gets 2. A lifted finger holds
    // its id until Sample erases it.
    id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.fingerId == id; })) ++id;
  }
  fingers_.push_back({device, id, position, position, false, false});
}

void SdlTouchSource::Move(std::int64_t device, Vector2 position) {
  if (Finger* f = Find(device)) f->position = position;
}

void SdlTouchSource::Release(std::int64_t device, Vector2 position) {
  if (Finger* f = Find(device)) {
    f->position = position;
    f->released = true;
  }
}

float SdlTouchSource::TakeWheel() {
  const float steps = wheel_;
  wheel_ = 0;
  return steps;
}

InputFrame SdlTouchSource::Sample(std::int64_t, double) {
  InputFrame frame;
  frame.backKeyReleased = backKey_;
  backKey_ = false;
  frame.keysReleased = keys_;
  keys_ = 0;
  for (auto& f : fingers_) {
    Touch t;
    t.fingerId = f.fingerId;
    t.position = f.position;
    // Movement before the first report is not a delta: pressed at x 10 and moved to 14, the touch
    // begins at 14 with delta zero.
    if (!f.reportedBegan) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = {0, 0};
      f.reportedBegan = true;
    } else {
      t.deltaPosition = f.position - f.reported;
      // Release is tested first, so a finger that moved and lifted reports Ended, with the last
      // movement still in its delta.
      t.phase = f.released ? TouchPhase::Ended : t.deltaPosition == Vector2{0, 0} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    f.reported = f.position;
    frame.touches.push_back(t);
  }
  // Fingers whose Ended went out are gone; a release seen before its Began waits a frame.
  std::erase_if(fingers_, [&](const Finger& f) {
    return f.released && std::any_of(frame.touches.begin(), frame.touches.end(), [&](const Touch& t) {
             return t.fingerId == f.fingerId && t.phase == TouchPhase::Ended;
           });
  });
  return frame;
}

void SdlTouchSource::HandleEvent(const void* sdlEvent, int screenWidth, int screenHeight) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  const auto mouse = [&](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(screenHeight - y)}; };
  // SDL gives finger coordinates as fractions of the window, y down: y 0.25 on a 600 pixel high
  // screen becomes 450.
  const auto touch = [&](float x, float y) {
    return Vector2{x * static_cast<float>(screenWidth), (1.f - y) * static_cast<float>(screenHeight)};
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also send touches as mouse events under this id; without the check one finger
      // would count twice.
      if (e.button.which != SDL_TOUCH_MOUSEID) Hover(mouse(e.button.x, e.button.y));
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Press(MouseFinger, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        Hover(mouse(e.motion.x, e.motion.y));
        Move(MouseFinger, mouse(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) Release(MouseFinger, mouse(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID) Wheel(static_cast<float>(e.wheel.y));
      break;
    case SDL_FINGERDOWN:
      Press(static_cast<std::int64_t>(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      Move(static_cast<std::int64_t>(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      Release(static_cast<std::int64_t>(e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYUP:
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) BackKeyUp();
      if (e.key.keysym.sym == SDLK_F1) KeyUp(Key::F1);
      break;
    default:
      break;
  }
}

}  // namespace Host
