// Turns fingers into interface button clicks: a finger that goes down on a button (the topmost hit
// graphic's object or its nearest parent carrying a UIButton) and lifts over the same button, without
// having travelled farther than the event system's drag threshold, presses it. A finger that drags
// (a list being scrolled, say) or lifts elsewhere clicks nothing; a cancelled touch clicks nothing.
//
// Runs at the input phase of every world a canvas woke in; the first canvas to wake installs it.
#pragma once

namespace Host {

class World;

class InterfacePointerClicks {
 public:
  // Once per world; later calls for the same world do nothing.
  static void InstallFor(World& world);
  // The pixels a finger may travel and still click: the current event system's drag threshold,
  // else 10.
  static float ClickSlop();
};

}  // namespace Host
