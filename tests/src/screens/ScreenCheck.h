// What a player meets on one screen, checked as the window would draw it and the pointer would press
// it: every shown, enabled control (button, toggle, slider, list row, shelf cell, callout button,
// answer) whose centre a press does not reach first or that reaches outside the window, every two
// labels whose drawn glyph boxes overlap, every word a label breaks across lines, and every label
// smaller than a readable size. One line per finding, naming the screen, the size and the element:
//   "puzzle 2.1 at 800x600: 'Puzzle HUD/Shelf Panel/Down' is pressed through 'Dialogue Stage/...'"
//
// A control hidden under a modal window (settings, the hint window, prompts, the win screen, a
// loading screen, the debug options) is not in play while the modal is up and is not reported.
#pragma once

#include <string>
#include <vector>

namespace Host {
class World;
}

namespace Testing {

struct ScreenCheck {
  // Screen pixels below which a label is too small to read (checked at every size).
  static constexpr int ReadableSize = 12;

  // Draws the world's frame at its present screen size (Host::Screen) and checks it.
  static std::vector<std::string> Run(Host::World& world, const std::string& screen);
};

}  // namespace Testing
