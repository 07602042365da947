/*
 * Keeps a switch's state and its checkmark in step. Clicks arrive through the object's UIButton,
 * and both setters pass through SetIsOnWithoutNotify, so the checkmark is already updated when
 * SetIsOn tells the listeners.
 */
#include "host/ui/Toggle.h"

#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/UIButton.h"

namespace Host {

void Toggle::SetIsOn(bool on) {
  // An unchanged value raises nothing, so a listener that sets the same value again does not loop.
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  UpdateVisuals();
}

bool Toggle::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(*this); }

void Toggle::Press() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::Awake() {
  if (auto* button = GetComponent<UIButton>()) button->onClick.AddListener({this, &Toggle::Press});
  UpdateVisuals();
}

void Toggle::OnDestroy() {
  // Names the same object and method pair as Awake, so the button keeps no listener pointing at a
  // destroyed toggle.
  if (auto* button = GetComponent<UIButton>()) button->onClick.RemoveListener({this, &Toggle::Press});
}

void Toggle::UpdateVisuals() {
  if (auto* mark = checkmark.Get()) mark->SetActive(isOn_);
}

void Toggle::Describe(ComponentSchema<Toggle>& s) {
  s.Field("isOn", &Toggle::isOn_);
  s.Field("interactable", &Toggle::interactable);
  s.Field("checkmark", &Toggle::checkmark);
  s.Method("Press", &Toggle::Press);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Toggle)
