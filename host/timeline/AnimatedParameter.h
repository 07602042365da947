// A named parameter that a clip animates, one curve per component: "position" has the curves x, y
// and z, "fieldOfView" one curve.
//
// Scene form: {"name": "position", "curves": [[keys of x], [keys of y], [keys of z]]}.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "host/timeline/AnimationCurve.h"

namespace Host {

struct AnimatedParameter {
  std::string name;
  std::vector<AnimationCurve> curves;
};

void from_json(const nlohmann::json& j, AnimatedParameter& out);

}  // namespace Host
