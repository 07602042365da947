// One row of the settings panel: a label with an optional extra text, and either a slider (with
// optional range labels) or a toggle. The row calls back with itself and the control's value; the
// initial value never reports (the callback is stored after it is set).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace Host

namespace Velmora::UI {

class SettingsItem : public Host::Component {
 public:
  using SliderCallback = std::function<void(SettingsItem&, float)>;
  using ToggleCallback = std::function<void(SettingsItem&, bool)>;
  static constexpr float DisabledAlpha = 0.5f;

  Host::Handle<Host::Text> label;
  Host::Handle<Host::Text> additionalTextElement;
  Host::Handle<Host::GameObject> sliderGroup;
  Host::Handle<Host::Slider> slider;
  Host::Handle<Host::Text> sliderMin;
  Host::Handle<Host::Text> sliderMax;
  Host::Handle<Host::Image> sliderBackground;
  Host::Handle<Host::Image> sliderFill;
  Host::Handle<Host::Image> sliderHandle;
  Host::Handle<Host::Toggle> toggle;
  Host::Handle<Host::Image> toggleBackground;
  Host::Handle<Host::Image> toggleCheckmark;

  void InitSlider(const std::string& settingName, float min, float max, float value, bool showRange,
                  SliderCallback onSliderValueChanged, std::optional<std::string> additionalText);
  void InitToggle(const std::string& settingName, bool value, ToggleCallback onToggleValueChanged,
                  std::optional<std::string> additionalText);
  // Controls on or off; the row's graphics at alpha 1 or 0.5.
  void Enable(bool enable);
  bool IsEnabled() const { return enabled_; }

  void OnSliderValueChanged();
  void OnToggleValueChanged();

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<SettingsItem>& s);

 private:
  void OnSlider(float) { OnSliderValueChanged(); }
  void OnToggle(bool) { OnToggleValueChanged(); }
  void SetAdditionalText(const std::optional<std::string>& text);

  SliderCallback onSliderValueChanged_;
  ToggleCallback onToggleValueChanged_;
  bool enabled_ = true;
};

}  // namespace Velmora::UI
