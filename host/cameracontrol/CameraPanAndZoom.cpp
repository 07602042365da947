// One-finger pan and two-finger pinch read from the touch input.
#include "host/cameracontrol/CameraPanAndZoom.h"

#include "host/camera/Camera.h"
#include "host/input/Input.h"
#include "host/math/Mathf.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void CameraPanAndZoom::Describe(ComponentSchema<CameraPanAndZoom>& s) {
  s.Field("allowPan", &CameraPanAndZoom::allowPan)
      .Field("allowZoom", &CameraPanAndZoom::allowZoom)
      .Field("minSize", &CameraPanAndZoom::minSize)
      .Field("maxSize", &CameraPanAndZoom::maxSize)
      .Field("maxZoomInAmount", &CameraPanAndZoom::maxZoomInAmount)
      .Field("maxZoomOutAmount", &CameraPanAndZoom::maxZoomOutAmount);
}

CameraPanAndZoom::Change CameraPanAndZoom::Sample(const Camera& camera) {
  Change change;
  const auto& touches = Input::touches();
  if (!isActiveAndEnabled()) {
    // Forgetting both references makes the first sample after enabling start from where the
    // fingers are then.
    prevPanPoint_.reset();
    prevPinchDistance_.reset();
    return change;
  }
  if (touches.size() >= 2) {
    // A pinch ends any pan; the pan starts fresh when one finger is left.
    prevPanPoint_.reset();
    const float distance = Vector2::Distance(touches[0].position, touches[1].position);
    // Fingers moving apart shrink the size: a distance going from 100 to 200 gives 0.5. The first
    // frame of a pinch has no earlier distance and keeps the factor at 1; the zero checks prevent
    // a division by zero and a factor of zero.
    if (allowZoom && prevPinchDistance_ && distance > 0 && *prevPinchDistance_ > 0) change.sizeFactor = *prevPinchDistance_ / distance;
    // Stored even while zoom is not allowed, so allowing it in the middle of a pinch causes no
    // jump.
    prevPinchDistance_ = distance;
    return change;
  }
  prevPinchDistance_.reset();
  if (touches.empty()) {
    prevPanPoint_.reset();
    // The next touch starts fresh anyway, so a pending request has nothing left to do.
    resetPrevPanPoint = false;
    return change;
  }
  const Vector2 finger = touches[0].position;
  if (resetPrevPanPoint) {
    prevPanPoint_ = finger;
    resetPrevPanPoint = false;
  }
  if (!allowPan) {
    if (!prevPanPoint_) prevPanPoint_ = finger;
    return change;
  }
  if (prevPanPoint_) {
    // Before minus now, because the camera moves against the finger: dragging right shifts the
    // camera left.
    const Vector3 before = camera.ScreenToWorldPoint({prevPanPoint_->x, prevPanPoint_->y, 0});
    const Vector3 now = camera.ScreenToWorldPoint({finger.x, finger.y, 0});
    change.pan = Vector3(before.x - now.x, before.y - now.y, 0);
  }
  prevPanPoint_ = finger;
  return change;
}

void CameraPanAndZoom::CenterOnCamera(const Camera& camera, float interpolant) {
  const Vector3 at = camera.transform().position();
  // Clamped, so an interpolant above 1 lands on the camera's position and not beyond it.
  panTarget_ = Vector3::Lerp(panTarget_, at, Mathf::Clamp01(interpolant));
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraPanAndZoom)
