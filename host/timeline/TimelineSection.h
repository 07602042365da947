// A named point of a cutscene timeline that play can jump to ("Loop start").
//
// Scene form: {"name": "Loop start", "time": 4.5}.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Host {

struct TimelineSection {
  std::string name;
  float time = 0;  // seconds from the timeline's start
};

void from_json(const nlohmann::json& j, TimelineSection& out);

}  // namespace Host
