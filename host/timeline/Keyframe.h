// One key of an animation curve: a value at a time, and how the segment that starts here eases
// towards the next key.
//
// Scene form: {"time": 0.5, "value": 3, "ease": "InOutQuad"}; "ease" is optional (Linear).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/tween/Ease.h"

namespace Host {

struct Keyframe {
  float time = 0;   // seconds from the start of the curve's clip
  float value = 0;
  Ease ease = Ease::Linear;
};

void from_json(const nlohmann::json& j, Keyframe& out);

}  // namespace Host
