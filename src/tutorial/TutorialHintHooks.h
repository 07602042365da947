// What the tutorial asks of the hint mode that the bus does not carry yet: switching hint mode,
// animating the hint button, the live hint markers and the hint window. Each hook does nothing until
// the hint mode binds it.
#pragma once

#include <functional>
#include <string>

namespace Velmora::Tutorial {

struct TutorialHintHooks {
  std::function<void()> toggleHintMode;     // the hint-mode controller's ToggleHintMode
  std::function<void()> animateHintButton;  // its AnimateHintButton
  // Every live hint marker: enable (true) or disable; `keep` names the environment target left as it is.
  std::function<void(bool enable, const std::string& keep)> enableHintIndicators;
  std::function<void()> showHintWindow;     // Show() on the first live hint window

  static TutorialHintHooks& Bindings();
};

}  // namespace Velmora::Tutorial
