/*
 * Keeps the scroll state as one normalised number and derives the content's place from it. The
 * setter clamps the number and lets Place turn it into an anchored offset. Update takes a finger
 * that begins on the viewport and, on later frames, turns its movement into a new position through
 * the same setter. The scrollable height is worked out afresh for each step, so a change of size
 * is taken into account.
 */
#include "host/ui/ScrollRect.h"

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

float ScrollRect::ScrollableHeight() const {
  const auto* viewport = GetComponent<RectTransform>();
  const auto* body = content.Get();
  if (!viewport || !body) return 0;
  // A body 500 high in a viewport of 200 leaves 300 to scroll.
  return std::max(0.0f, body->rect().height - viewport->rect().height);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  position_ = std::clamp(position, 0.0f, 1.0f);
  Place();
}

void ScrollRect::Place() {
  auto* body = content.Get();
  if (!body) return;
  // Top-anchored content moves up by the part scrolled past.
  const Vector2 at = body->anchoredPosition();
  // With 300 to scroll, position 1 gives offset 0, 0.25 gives 225 and 0 gives 300. The x offset is
  // written back as read.
  body->SetAnchoredPosition({at.x, (1 - position_) * ScrollableHeight()});
}

bool ScrollRect::LocalPoint(Vector2 screenPoint, Vector2& local) const {
  const auto* viewport = GetComponent<RectTransform>();
  if (!viewport) return false;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewport, screenPoint,
                                                                  canvas ? canvas->ConversionCamera() : nullptr, local);
}

void ScrollRect::Update() {
  if (!vertical || !interactable || !CanvasGroup::IsInteractable(*this)) {
    // A drag that is cut off here does not resume by itself: a new touch has to begin.
    dragFinger_ = -1;
    return;
  }
  const auto& touches = Input::touches();
  if (dragFinger_ >= 0) {
    const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == dragFinger_; });
    if (it == touches.end()) {
      dragFinger_ = -1;
      return;
    }
    if (Vector2 local; LocalPoint(it->position, local)) {
      // Dividing by this height turns units into position: 30 units up with 300 to scroll lowers
      // the position by 0.1, and Place raises the content by the same 30. Zero means the content
      // fits, and the division is skipped.
      const float height = ScrollableHeight();
      // The content follows the finger: up shows what is further down.
      if (height > 0) SetVerticalNormalizedPosition(position_ - (local.y - dragLast_.y) / height);
      dragLast_ = local;
    }
    // Checked after the move, so the finger's last movement still counts.
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) dragFinger_ = -1;
    return;
  }
  const auto* viewport = GetComponent<RectTransform>();
  if (!viewport) return;
  const Canvas* canvas = GetComponentInParent<Canvas>();
  for (const Touch& touch : touches) {
    if (touch.phase != TouchPhase::Began) continue;
    if (!RectTransformUtility::RectangleContainsScreenPoint(*viewport, touch.position, canvas ? canvas->ConversionCamera() : nullptr))
      continue;
    if (InterfaceRaycaster::IsTakenByOther(touch.position, transform())) continue;
    // Records where the drag starts; the finger is taken only once this has worked, as the next
    // frame measures its step from here.
    if (!LocalPoint(touch.position, dragLast_)) continue;
    dragFinger_ = touch.fingerId;
    break;
  }
}

void ScrollRect::Describe(ComponentSchema<ScrollRect>& s) {
  s.Field("content", &ScrollRect::content);
  s.Field("vertical", &ScrollRect::vertical);
  s.Field("interactable", &ScrollRect::interactable);
  s.Field("verticalNormalizedPosition", &ScrollRect::position_);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::ScrollRect)
