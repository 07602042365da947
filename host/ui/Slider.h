// A horizontal slider between minValue and maxValue. A finger that goes down on its rectangle drags
// the value along the rectangle's width (left = minValue) while the slider is interactable; each
// change of value raises onValueChanged once, SetValueWithoutNotify raises nothing.
#pragma once

#include "host/core/Event.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class ComponentSchema;
class RectTransform;

class Slider : public Component {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  // Drawn fill and handle, placed by the value; both optional.
  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Event<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range; notifies only when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  bool IsInteractable() const;
  bool IsDragging() const { return dragFinger_ >= 0; }
  // The value under a screen point (pixels, origin bottom-left); false when the point is off the canvas plane.
  bool ValueAt(Vector2 screenPoint, float& value) const;

  void Awake() override { UpdateVisuals(); }
  void Update() override;

  static void Describe(ComponentSchema<Slider>& s);

 private:
  void UpdateVisuals();

  float value_ = 0;
  int dragFinger_ = -1;
};

}  // namespace Host
