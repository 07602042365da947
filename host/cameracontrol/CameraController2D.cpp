// The 2D camera's once-a-frame move.
#include "host/cameracontrol/CameraController2D.h"

#include <algorithm>
#include <cmath>

#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraNumericBoundaries.h"
#include "host/cameracontrol/CameraPanAndZoom.h"
#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

// Gathers requests between frames and applies them in LateUpdate, where the order decides which
// wins: pan and pinch, then a running size change, then targets, then boundaries, then the shake.
// The shake offset is stored apart from the real position, so it can be subtracted again. Sibling
// components are looked up on the object at each use, and without a camera on it only the
// callbacks and the shake still act.
void CameraController2D::Describe(ComponentSchema<CameraController2D>&) {}

Camera* CameraController2D::TargetCamera() const { return gameObject()->GetComponent<Camera>(); }
CameraPanAndZoom* CameraController2D::PanAndZoom() const { return gameObject()->GetComponent<CameraPanAndZoom>(); }
CameraNumericBoundaries* CameraController2D::NumericBoundaries() const {
  return gameObject()->GetComponent<CameraNumericBoundaries>();
}

// Position and MoveTo both leave the shake out, so reading a position and moving back to it during
// a shake changes nothing.
Vector3 CameraController2D::Position() const { return transform().position() - shakeOffset_; }
void CameraController2D::MoveTo(Vector3 position) { transform().SetPosition(position + shakeOffset_); }

float CameraController2D::ViewSize() const {
  const Camera* camera = TargetCamera();
  return camera ? camera->orthographicSize : 0;
}

void CameraController2D::Awake() { referenceSize_ = ViewSize(); }

void CameraController2D::ChangeViewSize(float size, float duration, Ease ease) {
  Camera* camera = TargetCamera();
  if (!camera) return;
  // Set to the final size at once, even when the change eases, so pinch limits are measured from
  // where the view is heading.
  referenceSize_ = size;
  if (duration <= 0) {
    camera->orthographicSize = size;
    // Ends any running change, which would otherwise overwrite this size at the next LateUpdate.
    sizeDuration_ = 0;
    return;
  }
  sizeFrom_ = camera->orthographicSize;
  sizeTo_ = size;
  sizeDuration_ = duration;
  sizeElapsed_ = 0;
  sizeEase_ = ease;
}

void CameraController2D::Shake(const CameraShakePreset& preset) {
  shake_ = preset;
  shakeElapsed_ = 0;
}

bool CameraController2D::Shake(std::string_view presetName) {
  const auto preset = CameraShakePreset::Named(presetName);
  if (preset) Shake(*preset);
  return preset.has_value();
}

void CameraController2D::AddCameraTarget(Transform* target, float influenceH, float influenceV, float duration,
                                         Vector2 offset) {
  if (!target) return;
  // A known target keeps its elapsed time and its first duration; the duration passed here counts
  // only for a new entry.
  for (CameraTarget& t : targets_)
    if (t.target && &t.target->transform() == target) {
      t.influenceH = influenceH;
      t.influenceV = influenceV;
      t.offset = offset;
      return;
    }
  targets_.push_back({Handle<GameObject>(target->gameObject()), influenceH, influenceV, offset, duration, 0});
}

void CameraController2D::RemoveCameraTarget(const Transform* target) {
  // Entries whose object is gone are dropped along the way, since their transform can't be
  // compared.
  std::erase_if(targets_, [&](const CameraTarget& t) { return !t.target || &t.target->transform() == target; });
}

void CameraController2D::FollowTargets(float dt) {
  std::erase_if(targets_, [](const CameraTarget& t) { return !t.target; });
  if (targets_.empty()) return;
  float sumH = 0, sumV = 0, x = 0, y = 0;
  for (CameraTarget& t : targets_) {
    t.elapsed += dt;
    const Vector3 p = t.target->transform().position();
    // Ramp scales the influence, and the scaled weights serve both the mean and the pull.
    const float h = t.influenceH * t.Ramp(), v = t.influenceV * t.Ramp();
    sumH += h;
    sumV += v;
    x += (p.x + t.offset.x) * h;
    y += (p.y + t.offset.y) * v;
  }
  Vector3 position = transform().position();
  // Dividing by the sum gives the mean; the sum, capped at 1, is the share of the way moved this
  // frame. A single weight of 0.5 at x = 10 moves a camera from 0 to 5, then to 7.5 on the next
  // frame. A zero sum leaves the axis alone and avoids dividing by zero.
  if (sumH > 0) position.x = Mathf::Lerp(position.x, x / sumH, std::min(1.f, sumH));
  if (sumV > 0) position.y = Mathf::Lerp(position.y, y / sumV, std::min(1.f, sumV));
  transform().SetPosition(position);
}

void CameraController2D::LateUpdate() {
  const float dt = Time::deltaTime();
  // The shake of the last frame comes off first, so every move below works on the real position.
  transform().SetPosition(transform().position() - shakeOffset_);
  shakeOffset_ = {};
  if (preMove) preMove(dt);
  if (Camera* camera = TargetCamera()) {
    if (CameraPanAndZoom* pz = PanAndZoom()) {
      const auto change = pz->Sample(*camera);
      transform().SetPosition(transform().position() + change.pan);
      if (change.sizeFactor != 1) {
        // The pinch range lies around the reference size, inside the absolute limits: reference 5,
        // zoom-in amount 2 and minimum 1 give a low of 3. High is never below low, as std::clamp
        // requires.
        const float low = std::max(pz->minSize, referenceSize_ - pz->maxZoomInAmount);
        const float high = std::max(low, std::min(pz->maxSize, referenceSize_ + pz->maxZoomOutAmount));
        camera->orthographicSize = std::clamp(camera->orthographicSize * change.sizeFactor, low, high);
      }
    }
    // Runs after the pinch and sets the size outright, so a running change overrides the player's
    // zoom.
    if (sizeDuration_ > 0) {
      sizeElapsed_ = std::min(sizeDuration_, sizeElapsed_ + dt);
      camera->orthographicSize = Mathf::Lerp(sizeFrom_, sizeTo_, Evaluate(sizeEase_, sizeElapsed_ / sizeDuration_));
      if (sizeElapsed_ >= sizeDuration_) sizeDuration_ = 0;
    }
    FollowTargets(dt);
    // Boundaries come after everything that moves or resizes the view, so they work on this
    // frame's final size and position.
    if (const CameraNumericBoundaries* bounds = NumericBoundaries())
      transform().SetPosition(bounds->Apply(transform().position(), camera->orthographicSize, camera->aspect(), dt));
  }
  if (IsShaking()) {
    shakeElapsed_ = std::min(shake_.duration, shakeElapsed_ + dt);
    // The strength fades linearly to 0. Elapsed time is capped at the duration, so the last
    // shaking frame has no offset and the camera ends on its real position. The 1.3 factor gives
    // the two axes different rhythms.
    const float fade = 1 - shakeElapsed_ / shake_.duration;
    const float phase = shakeElapsed_ * shake_.frequency * 2 * 3.14159265f;
    shakeOffset_ = Vector3(shake_.strength.x * fade * std::sin(phase), shake_.strength.y * fade * std::cos(phase * 1.3f), 0);
    transform().SetPosition(transform().position() + shakeOffset_);
  }
  if (postMove) postMove(dt);
}

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraController2D)
