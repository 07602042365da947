// The screen the game draws to: size in pixels and dots per inch. The window front end (or a test)
// sets them; a device may report 0 dpi when it does not know.
#pragma once

namespace Host {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void SetSize(int width, int height);
  static void SetDpi(float dpi);
};

}  // namespace Host
