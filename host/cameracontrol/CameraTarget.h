// Something a 2D camera keeps in view: a transform with how strongly it pulls the camera, per axis.
#pragma once

#include "host/math/Vector.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Host {

struct CameraTarget {
  // The object whose transform is followed (transforms live and die with their objects).
  Handle<GameObject> target;
  // 0 (no pull) to 1 (the camera centres on it when it is the only target).
  float influenceH = 1;
  float influenceV = 1;
  // World units added to the target's position.
  Vector2 offset;
  // Game seconds over which the influence grows from 0 to its value; 0: at once.
  float duration = 0;
  float elapsed = 0;

  float Ramp() const { return duration > 0 && elapsed < duration ? elapsed / duration : 1.f; }
};

}  // namespace Host
