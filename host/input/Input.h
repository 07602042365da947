// This frame's touches and back key, read the way game code expects: Input::touchCount(),
// Input::GetTouch(i), Input::GetBackKeyUp(), Input::GetKeyUp(Key::F1).
//
// The frame's input is sampled once from the current source: at the frame loop's input phase when
// AttachTo(world) was called, otherwise at the first read of the frame. Both give the same result,
// so headless runs need no set-up beyond SetSource. Without a source there are no touches.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/input/TouchSource.h"

namespace Host {

class World;

class Input {
 public:
  static void SetSource(std::shared_ptr<TouchSource> source);
  static const std::shared_ptr<TouchSource>& source();
  // Samples the source at the world's input phase every frame.
  static void AttachTo(World& world);
  static void DetachFrom(World& world);

  static int touchCount();
  // The touch at a position in this frame's list; a default touch for an index out of range.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  // The back key (Escape on desktops) went up during this frame.
  static bool GetBackKeyUp();
  // That key went up during this frame.
  static bool GetKeyUp(Key key);

  // Samples the source for the current frame unless that was done already.
  static void Refresh();
};

}  // namespace Host
