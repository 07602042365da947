// An interface element shown and hidden with its authored animation (fade, slide, scale) or at once.
// IsVisible flips at the call, so callers may ask right after Show or Hide; the animation plays on in
// Update by the unscaled frame time (menus animate while the game is paused). A hidden element ends
// inactive (Show activates it first), unless deactivateWhenHidden is off: then it stays active but
// transparent and lets touches through, for an element whose object must keep running (a screen's
// controller that hides its own column).
#pragma once

#include <string_view>

#include "host/core/EnumNames.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

enum class UIAnimation { None, Fade, Slide, Scale };
inline constexpr EnumNames<UIAnimation, 4> UIAnimationNames{{{
    {UIAnimation::None, "None"}, {UIAnimation::Fade, "Fade"}, {UIAnimation::Slide, "Slide"},
    {UIAnimation::Scale, "Scale"}}}};
constexpr const auto& EnumNamesOf(UIAnimation) { return UIAnimationNames; }
inline bool EnumFromText(std::string_view text, UIAnimation& out) { return UIAnimationNames.FromText(text, out); }
inline const char* ToText(UIAnimation animation) { return UIAnimationNames.NameOf(animation); }

class AnimatedElement : public Component {
 public:
  UIAnimation animation = UIAnimation::Fade;
  float duration = 0.25f;  // seconds of one show or hide
  // Slide: where the element comes from and goes to, in its parent's units, relative to its rest place.
  Vector2 slideOffset{0, -200};
  bool deactivateWhenHidden = true;

  bool IsVisible() const { return visible_; }
  // Seconds a Show or Hide takes: 0 for UIAnimation::None.
  float AnimationDuration() const { return animation == UIAnimation::None ? 0.0f : duration; }
  // 0 hidden .. 1 shown, as drawn now.
  float Progress() const { return progress_; }

  void Show() { Show(false); }
  void Hide() { Hide(false); }
  void ShowInstantly() { Show(true); }
  void HideInstantly() { Hide(true); }
  void Show(bool instantly);
  void Hide(bool instantly);

  void Awake() override;
  void Update() override;

  static void Describe(ComponentSchema<AnimatedElement>& s);

 private:
  void CaptureRest();
  void Apply();
  void Conceal(bool concealed);

  bool visible_ = false;
  float progress_ = 0;
  bool restCaptured_ = false;
  Vector3 restPosition_{};  // the anchored position (and z) of an interface element, else the local position
  Vector3 restScale_{1, 1, 1};
};

}  // namespace Host
