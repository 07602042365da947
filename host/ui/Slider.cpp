/*
 * Holds a value within a range, draws it through two optional rectangles and lets one finger drag
 * it. Both setters go through SetValueWithoutNotify, which clamps, stores and places the visuals.
 * Update picks the finger, asks ValueAt for the value under it and passes that to SetValue, so
 * dragging and setting from code raise the event by the same rule.
 */
#include "host/ui/Slider.h"

#include <algorithm>

#include "host/input/Input.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping: in a range of 0 to 1, setting 1.5 while the value is 1 raises
  // nothing. The visuals are already placed when listeners run.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  // std::clamp needs its bounds in order, so a range running downwards, such as 10 to 0, is sorted
  // first.
  const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value_ = std::clamp(value, low, high);
  UpdateVisuals();
}

bool Slider::IsInteractable() const { return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(*this); }

bool Slider::ValueAt(Vector2 screenPoint, float& value) const {
  const auto* rect = GetComponent<RectTransform>();
  if (!rect) return false;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, canvas ? canvas->ConversionCamera() : nullptr,
                                                                local))
    return false;
  const Rect r = rect->rect();
  // The share of the width is clamped, so a finger dragged past an end holds that end's value; a
  // rectangle without width gives minValue.
  const float t = r.width > 0 ? std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f) : 0.0f;
  // Works for a downward range too: from 10 to 0, a quarter of the way along gives 7.5.
  value = minValue + (maxValue - minValue) * t;
  return true;
}

void Slider::Update() {
  if (!IsInteractable()) {
    dragFinger_ = -1;
    return;
  }
  const auto& touches = Input::touches();
  for (const Touch& touch : touches) {
    // A new finger is considered only while none is held. Once taken it falls through to the lines
    // below, so a press moves the value in the same frame.
    if (dragFinger_ < 0 && touch.phase == TouchPhase::Began) {
      const auto* rect = GetComponent<RectTransform>();
      const Canvas* canvas = GetComponentInParent<Canvas>();
      if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, touch.position, canvas ? canvas->ConversionCamera() : nullptr))
        continue;
      // Something of another hierarchy drawn over the slider takes the finger.
      if (InterfaceRaycaster::IsTakenByOther(touch.position, transform())) continue;
      dragFinger_ = touch.fingerId;
    }
    if (touch.fingerId != dragFinger_) continue;
    if (float v; ValueAt(touch.position, v)) SetValue(v);
    // Released after the value is set, so the place where the finger lifts counts.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) dragFinger_ = -1;
    return;
  }
  dragFinger_ = -1;  // the finger is gone without an end
}

void Slider::UpdateVisuals() {
  const float span = maxValue - minValue;
  // The reverse of ValueAt: 15 in a range of 10 to 30 gives 0.25. A range without extent gives 0
  // instead of dividing by zero.
  const float t = span != 0 ? (value_ - minValue) / span : 0.0f;
  // Anchors size the rectangles and the position is the transform's, so both are placed again: the
  // fill keeps its offset from its anchors and grows from the left, the handle centres on the value.
  if (auto* fill = fillRect.Get()) {
    // Read before the anchors change, because the anchored position is measured from them.
    const Vector2 offset = fill->anchoredPosition();
    fill->anchorMin = {0, fill->anchorMin.y};
    fill->anchorMax = {t, fill->anchorMax.y};
    fill->SetAnchoredPosition(offset);
  }
  if (auto* handle = handleRect.Get()) {
    const Vector2 offset = handle->anchoredPosition();
    handle->anchorMin = {t, handle->anchorMin.y};
    handle->anchorMax = {t, handle->anchorMax.y};
    // Zero in x puts the handle's pivot right at the value's anchor; its height offset is kept.
    handle->SetAnchoredPosition({0, offset.y});
  }
}

void Slider::Describe(ComponentSchema<Slider>& s) {
  s.Field("minValue", &Slider::minValue);
  s.Field("maxValue", &Slider::maxValue);
  // Bound to the stored field, not to SetValue, so filling it raises no event; Awake places the
  // visuals.
  s.Field("value", &Slider::value_);
  s.Field("interactable", &Slider::interactable);
  s.Field("fillRect", &Slider::fillRect);
  s.Field("handleRect", &Slider::handleRect);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::Slider)
