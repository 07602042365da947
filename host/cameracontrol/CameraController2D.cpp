// The 2D camera's once-a-frame move.
#include "host/cameracontrol/CameraController2D.h"

#include <algorithm>

#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void CameraController2D::Describe(ComponentSchema<CameraController2D>&) {}

Camera* CameraController2D::TargetCamera() const { return gameObject()->GetComponent<Camera>(); }
CameraPanAndZoom* CameraController2D::PanAndZoom() const { return gameObject()->GetComponent<CameraPanAndZoom>(); }

Vector3 CameraController2D::Position() const { return transform().position(); }
void CameraController2D::MoveTo(Vector3 position) { transform().SetPosition(position); }

float CameraController2D::ViewSize() const {
  const Camera* camera = TargetCamera();
  return camera ? camera->orthographicSize : 0;
}

void CameraController2D::ChangeViewSize(float size, float duration, Ease ease) {
  Camera* camera = TargetCamera();
  if (!camera) return;
  if (duration <= 0) {
    camera->orthographicSize = size;
    sizeDuration_ = 0;
    return;
  }
  sizeFrom_ = camera->orthographicSize;
  sizeTo_ = size;
  sizeDuration_ = duration;
  sizeElapsed_ = 0;
  sizeEase_ = ease;
}

void CameraController2D::LateUpdate() {
  const float dt = Time::deltaTime();
  if (preMove) preMove(dt);
  if (Camera* camera = TargetCamera()) {
    if (CameraPanAndZoom* pz = PanAndZoom()) {
      const auto change = pz->Sample(*camera);
      transform().SetPosition(transform().position() + change.pan);
      if (change.sizeFactor != 1)
        camera->orthographicSize = std::clamp(camera->orthographicSize * change.sizeFactor, pz->minSize, pz->maxSize);
    }
    if (sizeDuration_ > 0) {
      sizeElapsed_ = std::min(sizeDuration_, sizeElapsed_ + dt);
      camera->orthographicSize = Mathf::Lerp(sizeFrom_, sizeTo_, Evaluate(sizeEase_, sizeElapsed_ / sizeDuration_));
      if (sizeElapsed_ >= sizeDuration_) sizeDuration_ = 0;
    }
  }
  if (postMove) postMove(dt);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraController2D)
