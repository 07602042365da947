// An animated element that carries a button: shown and hidden like any element, and enabled or
// disabled as a button (the UIButton on its own object).
#pragma once

#include "host/ui/AnimatedElement.h"

namespace Host {

class UIButton;

class AnimatedButton : public AnimatedElement {
 public:
  UIButton* Button() const;
  // False without a button.
  bool IsInteractable() const;
  void EnableButton() { SetInteractable(true); }
  void DisableButton() { SetInteractable(false); }

  static void Describe(ComponentSchema<AnimatedButton>& s);

 private:
  void SetInteractable(bool yes);
};

}  // namespace Host
