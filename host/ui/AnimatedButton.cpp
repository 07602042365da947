/*
 * Passes a button's enabled state through to the UIButton on the same object, which is looked up
 * on each call, so no pointer is kept that could go stale.
 */
#include "host/ui/AnimatedButton.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/UIButton.h"

namespace Host {

UIButton* AnimatedButton::Button() const { return gameObject()->GetComponent<UIButton>(); }

bool AnimatedButton::IsInteractable() const {
  const UIButton* button = Button();
  return button && button->IsInteractable();
}

void AnimatedButton::SetInteractable(bool yes) {
  // Without a button the call does nothing.
  if (UIButton* button = Button()) button->interactable = yes;
}

void AnimatedButton::Describe(ComponentSchema<AnimatedButton>& s) {
  // These members are inherited, so their pointers have AnimatedElement's type; the explicit value
  // type lets them convert to AnimatedButton's. The casts below do the same and pick the overload
  // without arguments.
  s.Field<UIAnimation>("animation", &AnimatedButton::animation);
  s.Field<float>("duration", &AnimatedButton::duration);
  s.Field<Vector2>("slideOffset", &AnimatedButton::slideOffset);
  s.Field<bool>("deactivateWhenHidden", &AnimatedButton::deactivateWhenHidden);
  s.Method("Show", static_cast<void (AnimatedButton::*)()>(&AnimatedButton::Show));
  s.Method("Hide", static_cast<void (AnimatedButton::*)()>(&AnimatedButton::Hide));
  s.Method("EnableButton", &AnimatedButton::EnableButton);
  s.Method("DisableButton", &AnimatedButton::DisableButton);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::AnimatedButton)
