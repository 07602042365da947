// Where a new game window goes: inside the display's usable area (the desktop less its panels and
// docks), with its own frame, so no part of the game is off-screen.
#pragma once

struct SDL_Window;

namespace Host {

class WindowPlacement {
 public:
  // A window larger than the room the display leaves it is made smaller, its shape kept, and centred
  // there; one that fits is left as it is. Without a known display nothing changes.
  static void FitToDisplay(SDL_Window* window);
  // The size a window of `width` x `height` gets in a room of `roomWidth` x `roomHeight`.
  static void Fit(int& width, int& height, int roomWidth, int roomHeight);
};

}  // namespace Host
