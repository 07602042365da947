// Keeps an interface element over a point of the world, and inside the window when asked.
#include "effects/OverlayController.h"

#include <algorithm>

#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Velmora {

namespace {

// The position nearest `at` at which a rectangle `own` (about its pivot, scaled, mirrored too) lies
// inside `room`; centred where it is larger than the room.
Host::Vector2 KeptInside(Host::Vector2 at, const Host::Rect& own, Host::Vector3 scale, const Host::Rect& room) {
  const auto axis = [](float p, float lo, float hi, float s, float roomLo, float roomHi) {
    const float a = lo * s, b = hi * s;
    const float low = std::min(a, b), high = std::max(a, b);
    if (high - low >= roomHi - roomLo) return (roomLo + roomHi) / 2 - (low + high) / 2;
    return std::clamp(p, roomLo - low, roomHi - high);
  };
  return {axis(at.x, own.x, own.x + own.width, scale.x, room.x, room.x + room.width),
          axis(at.y, own.y, own.y + own.height, scale.y, room.y, room.y + room.height)};
}

}  // namespace

void OverlayController::Awake() {
  if (!worldCamera) worldCamera = Host::Handle<Host::Camera>(Host::Camera::main());
  for (Host::Transform* t = transform().parent(); t; t = t->parent()) {
    if (auto* rect = t->gameObject()->GetComponent<Host::RectTransform>()) {
      _parentRect = Host::Handle<Host::RectTransform>(rect);
      break;
    }
  }
  auto* canvas = GetComponentInParent<Host::Canvas>();
  if (canvas && canvas->renderMode != Host::RenderMode::ScreenSpaceOverlay)
    _canvasCamera = canvas->worldCamera.As<Host::Camera>();
}

void OverlayController::OnEnable() { InstancesTracker<OverlayController>::Register(this); }
void OverlayController::OnDisable() { InstancesTracker<OverlayController>::Deregister(this); }

void OverlayController::UpdateTarget(Host::Vector3 targetWorldPos) {
  targetPos = targetWorldPos;
  UpdatePosition();
}

void OverlayController::UpdatePosition() {
  // An element that woke before the scene's camera (a template named ahead of the camera in its
  // scene) finds the main camera on its first placement.
  if (!worldCamera) worldCamera = Host::Handle<Host::Camera>(Host::Camera::main());
  Host::Camera* camera = worldCamera.Get();
  Host::RectTransform* parent = _parentRect.Get();
  if (!camera || !parent) return;
  const Host::Vector3 screen = camera->WorldToScreenPoint(targetPos);
  Host::Vector2 local;
  if (!Host::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen.xy(), _canvasCamera.Get(), local))
    return;
  if (keepInside)
    if (const auto* own = GetComponent<Host::RectTransform>()) {
      Host::Rect room = parent->rect();
      const float left = std::clamp(clearLeft, 0.f, room.width / 2), top = std::clamp(clearTop, 0.f, room.height / 2);
      room = {room.x + left, room.y, room.width - left, room.height - top};
      local = KeptInside(local, own->rect(), transform().localScale, room);
    }
  transform().localPosition = {local.x, local.y, 0};
}

void OverlayController::Describe(Host::ComponentSchema<OverlayController>& s) {
  s.Field("worldCamera", &OverlayController::worldCamera);
  s.Field("targetPos", &OverlayController::targetPos);
  s.Field("keepInside", &OverlayController::keepInside);
  s.Field("clearLeft", &OverlayController::clearLeft);
  s.Field("clearTop", &OverlayController::clearTop);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::OverlayController)
