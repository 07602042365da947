#include "effects/OverlayController.h"

#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Velmora {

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
  transform().localPosition = {local.x, local.y, 0};
}

void OverlayController::Describe(Host::ComponentSchema<OverlayController>& s) {
  s.Field("worldCamera", &OverlayController::worldCamera);
  s.Field("targetPos", &OverlayController::targetPos);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::OverlayController)
