// What the tutorial's custom actions ask of the hint mode: switching hint mode, animating the hint
// button, switching the live hint markers and opening the hint window. The slots start bound to the
// scene's real hint mode (HintMode()); a test may swap one and put HintMode() back after.
#pragma once

#include <functional>
#include <string>

namespace Velmora::Tutorial {

struct TutorialHintHooks {
  std::function<void()> toggleHintMode;     // the hint-mode controller's ToggleHintMode
  std::function<void()> animateHintButton;  // its AnimateHintButton
  // Every live hint marker: enable (true) or disable; `keep` names the environment target whose
  // markers are left as they are (empty: none).
  std::function<void(bool enable, const std::string& keep)> enableHintIndicators;
  std::function<void()> showHintWindow;     // Show() on the first live hint window

  // Bound to the hint mode of whatever scene is loaded when a slot is called: the controller is asked
  // for only while it is registered, so a scene without hint mode makes the calls do nothing.
  static TutorialHintHooks HintMode();
  static TutorialHintHooks& Bindings();
};

}  // namespace Velmora::Tutorial
