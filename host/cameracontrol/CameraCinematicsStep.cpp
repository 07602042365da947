/*
 * Reads a camera step from JSON, starting from the struct's defaults so that absent keys keep
 * them; a value that is not an object or an unknown ease name throws.
 */
#include "host/cameracontrol/CameraCinematicsStep.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "host/math/MathJson.h"

namespace Host {

void from_json(const nlohmann::json& j, CameraCinematicsStep& out) {
  if (!j.is_object()) throw std::runtime_error("a camera step is an object");
  CameraCinematicsStep step;
  if (j.contains("targetPosition")) step.targetPosition = j.at("targetPosition").get<Vector2>();
  step.viewSize = j.value("viewSize", step.viewSize);
  step.duration = j.value("duration", step.duration);
  step.holdTime = j.value("holdTime", step.holdTime);
  if (j.contains("ease")) {
    const auto name = j.at("ease").get<std::string>();
    if (!EnumFromText(name, step.ease)) throw std::runtime_error("unknown ease '" + name + "'");
  }
  // Assigned last, so a throw above leaves the caller's step unchanged.
  out = step;
}

}  // namespace Host
