// The layout rectangle of an interface element: anchors, size, pivot, and keeping its place on a resize.
#include "host/ui/RectTransform.h"

#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = transform().parent();
  return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
  if (RectTransform* parent = ParentRect()) return parent->rect();
  return {};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentLocalRect();
  const float w = parent.width * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  const float h = parent.height * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentLocalRect();
  if (axis == 0)
    sizeDelta.x = size - parent.width * (anchorMax.x - anchorMin.x);
  else
    sizeDelta.y = size - parent.height * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetSize(Vector2 size) {
  SetSizeWithCurrentAnchors(0, size.x);
  SetSizeWithCurrentAnchors(1, size.y);
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentLocalRect()); }

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  const float ax = Mathf::LerpUnclamped(anchorMin.x, anchorMax.x, pivot.x);
  const float ay = Mathf::LerpUnclamped(anchorMin.y, anchorMax.y, pivot.y);
  return {parent.x + parent.width * ax, parent.y + parent.height * ay};
}

Vector2 RectTransform::anchoredPosition() const { return transform().localPosition.xy() - AnchorReference(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 p = AnchorReference() + position;
  transform().localPosition = {p.x, p.y, transform().localPosition.z};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Vector3 RectTransform::localScale() const { return transform().localScale; }

void RectTransform::FollowAnchors() {
  const Rect parentRect = ParentLocalRect();
  const Transform* parent = transform().parent();
  // The anchors as they are now, against the parent as it was and as it is: anchors set after the
  // last note (a list cell placed by code) count from the note's parent size as well.
  if (laidOut_ && parent == laidOutParent_) {
    const Vector2 moved = AnchorReferenceIn(parentRect) - AnchorReferenceIn(laidOutParentRect_);
    if (moved.x != 0 || moved.y != 0) {
      Vector3& p = transform().localPosition;
      p = {p.x + moved.x, p.y + moved.y, p.z};
    }
  }
  laidOutParentRect_ = parentRect;
  laidOutParent_ = parent;
  laidOut_ = true;
}

// An element made after its canvas was laid out (a list cell, a puppet) takes note of where it stands.
void RectTransform::Awake() {
  if (!laidOut_) FollowAnchors();
}

void RectTransform::Describe(ComponentSchema<RectTransform>& s) {
  s.Field("anchorMin", &RectTransform::anchorMin);
  s.Field("anchorMax", &RectTransform::anchorMax);
  s.Field("pivot", &RectTransform::pivot);
  s.Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::RectTransform)
