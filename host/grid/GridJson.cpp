// Grid points in JSON.
#include "host/grid/GridJson.h"

namespace Host {

void from_json(const nlohmann::json& j, Vector2Int& v) {
  if (j.is_array() && j.size() == 2) {
    v = {j[0].get<int>(), j[1].get<int>()};
  } else if (j.is_object()) {
    // A missing member reads as 0, so {"x": 3} becomes (3, 0).
    v = {j.value("x", 0), j.value("y", 0)};
  } else {
    // An array of any length but two ends here too.
    throw nlohmann::json::type_error::create(302, "a grid point is [x, y] or {\"x\", \"y\"}", &j);
  }
}

// Writes the array form, which from_json reads back.
void to_json(nlohmann::json& j, const Vector2Int& v) { j = nlohmann::json::array({v.x, v.y}); }

}  // namespace Host
