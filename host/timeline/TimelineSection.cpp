/*
 * Reads a named time point from scene JSON, requiring both fields.
 */
#include "host/timeline/TimelineSection.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Host {

void from_json(const nlohmann::json& j, TimelineSection& out) {
  if (!j.is_object() || !j.contains("name") || !j.at("name").is_string() || !j.contains("time"))
    throw std::runtime_error("a section is {\"name\": text, \"time\": seconds}");
  out.name = j.at("name").get<std::string>();
  // The check above covers only the presence of time; text there makes the JSON library throw.
  out.time = j.at("time").get<float>();
}

}  // namespace Host
