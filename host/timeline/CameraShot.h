// A camera shot: a director clip that moves a camera along key-framed curves while it runs.
//
// Animated parameters (keys in seconds since the shot's start):
//   "position"     curves x, y, z of the camera object's local position; an axis whose curve has no
//                  keys (or is missing) keeps its value.
//   "fieldOfView"  one curve. Our cameras are orthographic, so this parameter carries the camera's
//                  orthographic size (half the view height in world units), not an angle.
// Other names are reported when the shot wakes and ignored.
//
// Scene fields: "startTime", "duration", "camera" (a Camera; empty: the main camera when the shot
// applies), "parameters" (list of {"name", "curves"}).
#pragma once

#include <string_view>
#include <vector>

#include "host/objects/Handle.h"
#include "host/timeline/AnimatedParameter.h"
#include "host/timeline/TimelineClip.h"

namespace Host {

class Camera;

class CameraShot : public TimelineClip {
 public:
  static void Describe(ComponentSchema<CameraShot>& s);

  Handle<Camera> camera;
  std::vector<AnimatedParameter> parameters;

  // The first parameter of that name, or none.
  AnimatedParameter* Parameter(std::string_view name);
  const AnimatedParameter* Parameter(std::string_view name) const;
  Camera* TargetCamera() const;
  // Puts the camera where the curves are at a time since the shot's start.
  void Apply(float time) const;

  void Awake() override;
  // The update that follows every entry places the camera.
  void OnEnter() override {}
  void OnUpdate(float time, float previousTime) override;
};

}  // namespace Host
