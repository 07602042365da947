/*
 * Raises onClick for a press only when the button's own flag, its active state and its canvas
 * groups all allow it.
 */
#include "host/ui/UIButton.h"

#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"

namespace Host {

bool UIButton::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(*this); }

bool UIButton::Press() {
  // Asked at the press itself, so a button disabled since the pointer went down stays silent.
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void UIButton::Describe(ComponentSchema<UIButton>& s) {
  s.Field("interactable", &UIButton::interactable).Field("onClick", &UIButton::onClick);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::UIButton)
