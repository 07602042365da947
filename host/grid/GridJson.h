// JSON forms of grid points: [x, y] or {"x": .., "y": ..}.
#pragma once

#include <nlohmann/json.hpp>

#include "host/grid/GridPoint2.h"

namespace Host {

void from_json(const nlohmann::json& j, Vector2Int& v);
void to_json(nlohmann::json& j, const Vector2Int& v);

}  // namespace Host
