// Screen size and density, settable by the front end and by tests.
#include "host/input/Screen.h"

#include "host/core/Statics.h"

namespace Host {

namespace {
struct ScreenState {
  int width = 1280;
  int height = 720;
  float dpi = 96;
};

ScreenState& State() {
  static ScreenState state;
  static StaticReset reset([] { state = ScreenState{}; });
  return state;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

void Screen::SetSize(int width, int height) {
  // A zero-sized screen would make every screen-to-world conversion divide by zero.
  State().width = width > 0 ? width : 1;
  State().height = height > 0 ? height : 1;
}

void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 0; }

}  // namespace Host
