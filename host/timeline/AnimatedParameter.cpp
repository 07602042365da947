/*
 * Reads one animated parameter from scene JSON and throws when it lacks a text name.
 */
#include "host/timeline/AnimatedParameter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Host {

void from_json(const nlohmann::json& j, AnimatedParameter& out) {
  if (!j.is_object() || !j.contains("name") || !j.at("name").is_string())
    throw std::runtime_error("an animated parameter is {\"name\": text, \"curves\": [curve, ...]}");
  // Filled aside and moved over at the end, so a curve that throws leaves out untouched.
  AnimatedParameter parameter;
  parameter.name = j.at("name").get<std::string>();
  if (j.contains("curves")) parameter.curves = j.at("curves").get<std::vector<AnimationCurve>>();
  out = std::move(parameter);
}

}  // namespace Host
