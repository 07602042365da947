// One step of a camera sequence: ease from where the camera is to a point and view size, then hold.
//
// Scene form: {"targetPosition": [x, y], "viewSize": 4, "duration": 1.5, "ease": "InOutQuad",
// "holdTime": 0.5}; all keys are optional. A view size of 0 (the default) leaves the size as it is;
// the camera keeps its depth (z).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/math/Vector.h"
#include "host/tween/Ease.h"

namespace Host {

struct CameraCinematicsStep {
  Vector2 targetPosition{};  // world units
  float viewSize = 0;        // orthographic size; 0 keeps the current one
  float duration = 1;        // seconds of the move
  Ease ease = Ease::Linear;
  float holdTime = 0;        // seconds at the target before the next step
};

void from_json(const nlohmann::json& j, CameraCinematicsStep& out);

}  // namespace Host
