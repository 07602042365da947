// A closed interval of floats, authored as {"min": 0.2, "max": 1}.
#pragma once

#include <nlohmann/json.hpp>

namespace Velmora {

struct Range {
  float min = 0;
  float max = 1;
};

inline void from_json(const nlohmann::json& j, Range& r) {
  r.min = j.value("min", r.min);
  r.max = j.value("max", r.max);
}

}  // namespace Velmora
