// The pointer arrow: placing, turning and bouncing it, following its target and parking it.
#include "hud/IndicatorArrow.h"

#include <cmath>

#include "effects/OverlayController.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/Renderer.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;

namespace {

// Which of the anchor's x and y the direction takes: -1 low edge, 0 middle, 1 high edge.
Host::Vector2 AnchorSideOf(Direction direction) {
  // The signs run against the pointing direction: an arrow pointing UP sits below its target,
  // hence the low y edge.
  switch (direction) {
    case Direction::UP: return {0, -1};
    case Direction::RIGHT: return {-1, 0};
    case Direction::LEFT: return {1, 0};
    case Direction::UP_LEFT: return {1, -1};
    case Direction::UP_RIGHT: return {-1, -1};
    case Direction::DOWN_LEFT: return {1, 1};
    case Direction::DOWN_RIGHT: return {-1, 1};
    default: return {0, 1};  // DOWN, NONE, ANY
  }
}

Host::Image* FirstImage(Host::GameObject* obj) { return obj ? obj->GetComponentInChildren<Host::Image>() : nullptr; }

}  // namespace

void IndicatorArrow::Describe(Host::ComponentSchema<IndicatorArrow>& s) {
  s.Field("bounceEffectDistance", &IndicatorArrow::bounceEffectDistance)
      .Field("bounceEffectDuration", &IndicatorArrow::bounceEffectDuration)
      .Field("redArrow", &IndicatorArrow::redArrow)
      .Field("whiteArrow", &IndicatorArrow::whiteArrow);
}

float IndicatorArrow::RotationOf(Direction direction) {
  switch (direction) {
    case Direction::UP: return UpRotation;
    case Direction::RIGHT: return RightRotation;
    case Direction::LEFT: return LeftRotation;
    case Direction::UP_LEFT: return UpLeftRotation;
    case Direction::UP_RIGHT: return UpRightRotation;
    case Direction::DOWN_LEFT: return DownLeftRotation;
    case Direction::DOWN_RIGHT: return DownRightRotation;
    default: return DownRotation;
  }
}

// Normalizing keeps diagonal bounces as long as straight ones: UP_LEFT turns {1, -1} into about
// (0.71, -0.71), so a distance of 20 moves about 14 on each axis.
Host::Vector2 IndicatorArrow::BounceDirectionOf(Direction direction) {
  // The arrow sits on the side of the target it points from, so it bounces away along that side.
  return AnchorSideOf(direction).normalized();
}

// Takes the point on the image's edge or corner that the arrow points from. For an image from
// (100, 200) to (300, 260), UP gives (200, 200), the middle of the bottom edge. Without an image
// the object's own position is used.
Host::Vector3 IndicatorArrow::GetUIPosition(Host::GameObject* obj, Direction direction) {
  if (!obj) return {};
  Host::Image* image = FirstImage(obj);
  Host::RectTransform* rect = image ? image->rectTransform() : nullptr;
  if (!rect) return obj->transform().position();
  // Corners: bottom-left, top-left, top-right, bottom-right.
  const auto corners = rect->GetWorldCorners();
  // Two opposite corners are enough to bound an image that is not rotated.
  const Host::Vector3 low = corners[0], high = corners[2];
  const Host::Vector2 side = AnchorSideOf(direction);
  const auto pick = [](float lo, float hi, float s) { return s < 0 ? lo : s > 0 ? hi : (lo + hi) * 0.5f; };
  return {pick(low.x, high.x, side.x), pick(low.y, high.y, side.y), (low.z + high.z) * 0.5f};
}

// The same edge choice for world objects, worked from centre and half size. A sprite at (5, 3)
// sized 2 by 4 has extent (1, 2), so RIGHT, with side (-1, 0), gives (4, 3), the middle of its
// left edge.
Host::Vector3 IndicatorArrow::GetWorldPosition(Host::GameObject* obj, Direction direction) {
  if (!obj) return {};
  Host::Renderer* renderer = obj->GetComponentInChildren<Host::Renderer>();
  if (!renderer) return obj->transform().position();
  // A sprite's bounds: its frame's size about its position; other renderers count as a point.
  const Host::Vector3 centre = renderer->transform().position();
  Host::Vector2 extent{};
  // For other renderers the extent stays zero, so every direction gives the centre.
  if (auto* sprite = dynamic_cast<Host::Sprite*>(renderer)) extent = sprite->WorldSize() * 0.5f;
  const Host::Vector2 side = AnchorSideOf(direction);
  return {centre.x + side.x * extent.x, centre.y + side.y * extent.y, centre.z};
}

// Works out the starting point, then leaves the display to the position overload. A null object is
// logged and whatever the arrow was doing goes on unchanged.
void IndicatorArrow::ShowArrow(Host::GameObject* obj, Direction direction, bool targetIsUI, ArrowType arrowType) {
  if (!obj) {
    Host::Log::Error("Object to indicate cannot be null");
    return;
  }
  // Stored here because the position overload does not set a target; LateUpdate follows this one.
  target = Host::Handle<Host::GameObject>(obj);
  Host::Vector3 position = obj->transform().position();
  if (targetIsUI) {
    if (FirstImage(obj)) position = GetUIPosition(obj, direction);
  } else if (obj->GetComponent<Host::Renderer>()) {
    position = GetWorldPosition(obj, direction);
  }
  ShowArrow(position, direction, targetIsUI, arrowType);
}

void IndicatorArrow::ShowArrow(Host::Vector3 targetPos, Direction direction, bool targetIsUI, ArrowType arrowType) {
  isUI = targetIsUI;
  currentDireciton = direction;
  Host::GameObject* moving = arrowType == ArrowType::White ? whiteArrow.Get() : redArrow.Get();
  // Both colours are stopped, since the previous showing may have used the other one and its
  // bounce loops without end.
  StopBounces();
  if (Host::GameObject* red = redArrow.Get()) red->SetActive(arrowType == ArrowType::Red);
  if (Host::GameObject* white = whiteArrow.Get()) white->SetActive(arrowType == ArrowType::White);
  OverlayController* overlay = overlayController.Get();
  if (targetIsUI) {
    // The overlay controller places this same object, so it is switched off before the position is
    // written directly.
    if (overlay) overlay->SetEnabled(false);
    transform().SetPosition(targetPos);
  } else if (overlay) {
    overlay->SetEnabled(true);
    overlay->UpdateTarget(targetPos);
  }
  // With the chosen colour's object missing, the placing above still holds but nothing turns or
  // bounces.
  if (!moving) return;
  moving->transform().SetLocalEulerAngles({0, 0, RotationOf(direction)});
  // A killed bounce can leave the arrow part of the way out; starting from zero keeps the new one
  // between rest and full distance.
  moving->transform().localPosition = {0, 0, 0};
  // The bounce moves the coloured arrow's local position while following moves this component's
  // transform, so the two add up. UP at distance 20 swings between (0, 0) and (0, -20).
  const Host::Vector2 away = BounceDirectionOf(direction) * bounceEffectDistance;
  Host::Tweens::LocalMove(moving->transform(), {away.x, away.y, 0}, bounceEffectDuration)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

// Hides by parking, and leaves the coloured arrows active. The overlay is enabled again first
// because a UI showing switches it off, and the parking point goes through it.
void IndicatorArrow::HideArrow() {
  if (OverlayController* overlay = overlayController.Get()) {
    overlay->SetEnabled(true);
    overlay->UpdateTarget(HidePosition);
  } else {
    transform().SetPosition(HidePosition);
  }
  StopBounces();
  // With a target still set, LateUpdate would bring the arrow back from its parking place.
  target = {};
}

void IndicatorArrow::StopBounces() {
  if (Host::GameObject* red = redArrow.Get()) Host::Tweens::Kill(&red->transform());
  if (Host::GameObject* white = whiteArrow.Get()) Host::Tweens::Kill(&white->transform());
}

void IndicatorArrow::Awake() { overlayController = Host::Handle<OverlayController>(GetComponent<OverlayController>()); }

// Mended: the request used to be registered at wake and removed at disable, so an arrow that was
// disabled and enabled again could no longer be reached. It now follows the enabled state.
void IndicatorArrow::OnEnable() {
  // Keeps the request registered once per enabled period; OnDisable clears the flag.
  if (registered_) return;
  Bus::RegisterRequest<IndicatorArrow>({this, &IndicatorArrow::Self});
  registered_ = true;
}

void IndicatorArrow::OnDisable() {
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterRequest<IndicatorArrow>({this, &IndicatorArrow::Self});
}

void IndicatorArrow::LateUpdate() {
  // The handle reads empty once the followed object is destroyed, which ends the following.
  Host::GameObject* followed = target.Get();
  if (!followed) return;
  // The edge point is worked out anew each time, so the arrow keeps to the edge of a target that
  // moves or changes size. The route matches the one ShowArrow chose through isUI.
  if (isUI) {
    transform().SetPosition(GetUIPosition(followed, currentDireciton));
  } else if (OverlayController* overlay = overlayController.Get()) {
    overlay->UpdateTarget(GetWorldPosition(followed, currentDireciton));
  }
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::IndicatorArrow)
