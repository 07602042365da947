/*
 * Reads one curve key from scene JSON, requiring a time and a value.
 */
#include "host/timeline/Keyframe.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Host {

void from_json(const nlohmann::json& j, Keyframe& out) {
  if (!j.is_object() || !j.contains("time") || !j.contains("value"))
    throw std::runtime_error("a key is {\"time\": seconds, \"value\": number}");
  // Starts from the defaults, so a key without an ease stays Linear, and out changes only once
  // everything has been read.
  Keyframe key;
  key.time = j.at("time").get<float>();
  key.value = j.at("value").get<float>();
  if (j.contains("ease")) {
    const auto name = j.at("ease").get<std::string>();
    if (!EnumFromText(name, key.ease)) throw std::runtime_error("unknown ease '" + name + "'");
  }
  out = key;
}

}  // namespace Host
