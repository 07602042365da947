/*
 * Drives one settings row that can serve as a slider or as a toggle. InitSlider or InitToggle
 * fills in the texts and the control, stores the callback and switches the other control's object
 * off. Awake connects the controls' change events, which then reach the stored callback with the
 * control's current value.
 */
#include "menus/SettingsItem.h"

#include "host/core/Format.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

namespace Velmora::UI {

// The listeners are attached here and not in the Init methods, so initialising a row again
// replaces its callback without making a change report twice.
void SettingsItem::Awake() {
  if (auto* s = slider.Get()) s->onValueChanged.AddListener({this, &SettingsItem::OnSlider});
  if (auto* t = toggle.Get()) t->onValueChanged.AddListener({this, &SettingsItem::OnToggle});
}

void SettingsItem::OnDestroy() {
  if (auto* s = slider.Get()) s->onValueChanged.RemoveListener({this, &SettingsItem::OnSlider});
  if (auto* t = toggle.Get()) t->onValueChanged.RemoveListener({this, &SettingsItem::OnToggle});
}

void SettingsItem::SetAdditionalText(const std::optional<std::string>& text) {
  auto* extra = additionalTextElement.Get();
  if (!extra) return;
  // Without a text the element keeps its old string and is only switched off.
  if (text) extra->text = *text;
  extra->gameObject()->SetActive(text.has_value());
}

void SettingsItem::InitSlider(const std::string& settingName, float min, float max, float value, bool showRange,
                              SliderCallback onSliderValueChanged, std::optional<std::string> additionalText) {
  if (auto* l = label.Get()) l->text = settingName;
  SetAdditionalText(additionalText);
  if (auto* s = slider.Get()) {
    s->minValue = min;
    s->maxValue = max;
    // On a second initialisation the earlier callback is still stored, so the value has to be set
    // without notifying.
    s->SetValueWithoutNotify(value);
  }
  for (auto [text, number] : {std::pair{sliderMin.Get(), min}, std::pair{sliderMax.Get(), max}}) {
    if (!text) continue;
    if (showRange) text->text = Host::Format("{0}", number);
    text->gameObject()->SetActive(showRange);
  }
  onSliderValueChanged_ = std::move(onSliderValueChanged);
  // The toggle is switched through its own object, the slider through the group that holds its
  // parts.
  if (auto* t = toggle.Get()) t->gameObject()->SetActive(false);
  if (auto* group = sliderGroup.Get()) group->SetActive(true);
}

void SettingsItem::InitToggle(const std::string& settingName, bool value, ToggleCallback onToggleValueChanged,
                              std::optional<std::string> additionalText) {
  SetAdditionalText(additionalText);
  if (auto* l = label.Get()) l->text = settingName;
  if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(value);
  onToggleValueChanged_ = std::move(onToggleValueChanged);
  if (auto* group = sliderGroup.Get()) group->SetActive(false);
  if (auto* t = toggle.Get()) t->gameObject()->SetActive(true);
}

void SettingsItem::Enable(bool enable) {
  enabled_ = enable;
  if (auto* s = slider.Get()) s->interactable = enable;
  if (auto* t = toggle.Get()) t->interactable = enable;
  // The alpha is assigned, not multiplied, so disabling a row twice still gives 0.5. The colour's
  // other channels stay as they are.
  const float alpha = enable ? 1.0f : DisabledAlpha;
  // The parts of both controls are dimmed, whichever one the row is using.
  Host::Graphic* graphics[] = {label.Get(),          sliderBackground.Get(), sliderFill.Get(),
                               sliderHandle.Get(),   toggleBackground.Get(), toggleCheckmark.Get()};
  for (auto* graphic : graphics)
    if (graphic) graphic->color.a = alpha;
}

void SettingsItem::OnSliderValueChanged() {
  const auto* s = slider.Get();
  // The value is read from the control, since OnSlider drops the event's argument. A row not yet
  // initialised has an empty callback, and calling an empty std::function would throw.
  if (s && onSliderValueChanged_) onSliderValueChanged_(*this, s->value());
}

void SettingsItem::OnToggleValueChanged() {
  const auto* t = toggle.Get();
  if (t && onToggleValueChanged_) onToggleValueChanged_(*this, t->isOn());
}

void SettingsItem::Describe(Host::ComponentSchema<SettingsItem>& s) {
  s.Field("label", &SettingsItem::label);
  s.Field("additionalTextElement", &SettingsItem::additionalTextElement);
  s.Field("sliderGroup", &SettingsItem::sliderGroup);
  s.Field("slider", &SettingsItem::slider);
  s.Field("sliderMin", &SettingsItem::sliderMin);
  s.Field("sliderMax", &SettingsItem::sliderMax);
  s.Field("sliderBackground", &SettingsItem::sliderBackground);
  s.Field("sliderFill", &SettingsItem::sliderFill);
  s.Field("sliderHandle", &SettingsItem::sliderHandle);
  s.Field("toggle", &SettingsItem::toggle);
  s.Field("toggleBackground", &SettingsItem::toggleBackground);
  s.Field("toggleCheckmark", &SettingsItem::toggleCheckmark);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::SettingsItem)
