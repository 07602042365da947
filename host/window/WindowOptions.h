// How the game window is opened (the game's command line fills it in).
#pragma once

#include <string>

namespace Host {

struct WindowOptions {
  int width = 1280;
  int height = 800;
  // The size is the default, not asked for: the window is made smaller where the display has less room.
  bool fitToDisplay = true;
  std::string title = "Velmora";
  // Save a PNG of the frame drawn after screenshotFrames frames, then ask the run to end.
  std::string screenshotPath;
  int screenshotFrames = 30;
  // No display: draw into an offscreen window (SDL's offscreen video driver).
  bool offscreen = false;
  // No sound output: the audio stand-in runs as ever, nothing is heard (--mute).
  bool mute = false;

  // A display is present (DISPLAY or WAYLAND_DISPLAY set, or a driver is forced by SDL_VIDEODRIVER).
  static bool DisplayPresent();
};

}  // namespace Host
