// A vertical scroll view: its own rectangle is the viewport (an optional RectMask2D on it clips),
// content is a child rectangle taller than the viewport, anchored at the top. The vertical
// normalised position runs from 1 (content's top at the viewport's top) to 0 (bottom at bottom).
// A finger that goes down on the viewport drags the content while the view is interactable.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {

template <class T>
class ComponentSchema;
class RectTransform;

class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;
  bool vertical = true;
  bool interactable = true;

  float verticalNormalizedPosition() const { return position_; }
  // Clamped to 0..1; moves the content at once.
  void SetVerticalNormalizedPosition(float position);
  // Content height beyond the viewport, in the content's units; 0 when it fits.
  float ScrollableHeight() const;
  bool IsDragging() const { return dragFinger_ >= 0; }

  void Awake() override { Place(); }
  void Update() override;

  static void Describe(ComponentSchema<ScrollRect>& s);

 private:
  void Place();
  bool LocalPoint(Vector2 screenPoint, Vector2& local) const;

  float position_ = 1;
  int dragFinger_ = -1;
  Vector2 dragLast_{};
};

}  // namespace Host
