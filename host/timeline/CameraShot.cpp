/*
 * Drives a camera's local position and orthographic size from key-framed curves. Every update
 * passes the clip's local time to Apply, which looks up the camera and the parameters by name
 * again each time. Awake changes nothing; it reports names and curve counts that Apply does not
 * handle.
 */
#include "host/timeline/CameraShot.h"

#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"

namespace Host {

void CameraShot::Describe(ComponentSchema<CameraShot>& s) {
  DescribeClip(s);
  s.Field("camera", &CameraShot::camera).Field("parameters", &CameraShot::parameters);
}

AnimatedParameter* CameraShot::Parameter(std::string_view name) {
  for (auto& parameter : parameters)
    if (parameter.name == name) return &parameter;
  return nullptr;
}

const AnimatedParameter* CameraShot::Parameter(std::string_view name) const {
  // Shares the search of the non-const overload, which reads the parameters without changing them.
  return const_cast<CameraShot*>(this)->Parameter(name);
}

Camera* CameraShot::TargetCamera() const {
  if (Camera* target = camera.Get()) return target;
  return Camera::main();
}

void CameraShot::Apply(float time) const {
  Camera* target = TargetCamera();
  if (!target) return;
  if (const AnimatedParameter* position = Parameter("position")) {
    // Starts from the current position, so an axis with a missing or empty curve is written back
    // unchanged.
    Vector3 at = target->transform().localPosition;
    float* axes[] = {&at.x, &at.y, &at.z};
    for (std::size_t i = 0; i < position->curves.size() && i < 3; ++i)
      if (!position->curves[i].IsEmpty()) *axes[i] = position->curves[i].Evaluate(time);
    target->transform().localPosition = at;
  }
  // An empty curve has to be skipped here, because Evaluate would return 0 for it and the view
  // size would become 0.
  if (const AnimatedParameter* fieldOfView = Parameter("fieldOfView"))
    if (!fieldOfView->curves.empty() && !fieldOfView->curves[0].IsEmpty())
      target->orthographicSize = fieldOfView->curves[0].Evaluate(time);
}

void CameraShot::Awake() {
  for (const auto& parameter : parameters) {
    if (parameter.name == "position" && parameter.curves.size() <= 3) continue;
    if (parameter.name == "fieldOfView" && parameter.curves.size() <= 1) continue;
    // A report only: a position with four curves is logged, yet Apply still uses its first three.
    Log::ErrorFormat("CameraShot {0}: animated parameter '{1}' with {2} curves is not one a camera shot can apply.",
                     gameObject()->Path(), parameter.name, parameter.curves.size());
  }
}

void CameraShot::OnUpdate(float time, float) { Apply(time); }

}  // namespace Host

HOST_REGISTER_COMPONENT(Host::CameraShot)
