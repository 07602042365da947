// How the game window is opened, and the command-line options that set it.
#pragma once

#include <string>
#include <string_view>

namespace Host {

struct WindowOptions {
  int width = 1280;
  int height = 800;
  std::string title = "Velmora";
  // Save a PNG of the frame drawn after screenshotFrames frames, then ask the run to end.
  std::string screenshotPath;
  int screenshotFrames = 30;
  // No display: draw into an offscreen window (SDL's offscreen video driver).
  bool offscreen = false;
  // No sound output: the audio stand-in runs as ever, nothing is heard (--mute).
  bool mute = false;

  // Takes the option at argv[i] (and its value) when it is one of ours and advances i past it:
  // --screenshot FILE, --screenshot-frames N, --window-size WxH, --mute. False for any other option.
  // A bad value logs a warning and keeps the default.
  bool TakeOption(int argc, char** argv, int& i);
  // A display is present (DISPLAY or WAYLAND_DISPLAY set, or a driver is forced by SDL_VIDEODRIVER).
  static bool DisplayPresent();
};

}  // namespace Host
