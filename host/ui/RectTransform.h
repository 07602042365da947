// The layout rectangle of an interface element, relative to its parent rectangle.
//
// Units are canvas units (pixels on a screen-overlay canvas without a scaler). The object's Transform
// stays the truth for position, rotation and scale: the anchored position is read from and written to
// its local position, so tweens and code that move the transform move the element. When the parent
// rectangle changes size (the window was resized), FollowAnchors keeps the anchored position: the
// element moves with the edges its anchors hold on to (the canvas calls it on its whole hierarchy).
#pragma once

#include <array>

#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"

namespace Host {

template <class T>
class ComponentSchema;

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  // Size relative to the anchors' span of the parent rectangle (the full size when the anchors meet).
  Vector2 sizeDelta{100, 100};

  // The rectangle in the element's local space: the pivot at the origin.
  Rect rect() const;
  Vector2 size() const { return {rect().width, rect().height}; }
  // Sets the size keeping the anchors (sizeDelta follows).
  void SetSize(Vector2 size);
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Position of the pivot relative to the anchor reference point in the parent rectangle.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);

  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;
  Vector3 localScale() const;

  // The nearest rectangle above this one, or none.
  RectTransform* ParentRect() const;

  // Moves the local position by as much as the anchor reference moved with the parent's rectangle
  // since the last call (the first call, or one under another parent, only takes note), so the
  // anchored position is kept.
  void FollowAnchors();
  void Awake() override;

  static void Describe(ComponentSchema<RectTransform>& s);

 private:
  Rect ParentLocalRect() const;
  Vector2 AnchorReference() const;
  Vector2 AnchorReferenceIn(const Rect& parent) const;

  // The parent's rectangle, and which parent, at the last FollowAnchors.
  Rect laidOutParentRect_;
  const Transform* laidOutParent_ = nullptr;
  bool laidOut_ = false;
};

}  // namespace Host
