/*
 * Reads the solve criteria from JSON and finds an entry by piece name. Reading the list calls the
 * single-piece from_json for each element, so one bad entry fails the whole list; a missing nameId
 * or location throws.
 */
#include "tutorial/PieceSolveCriteria.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/DirectionFromText.h"

namespace Velmora::Tutorial {

const PieceSolveCriteria* PuzzleSolveCriteria::Find(const std::string& nameId) const {
  for (const PieceSolveCriteria& c : pieceSolveCriteria)
    if (c.nameId == nameId) return &c;
  return nullptr;
}

void from_json(const nlohmann::json& j, PieceSolveCriteria& criteria) {
  criteria.nameId = j.at("nameId").get<std::string>();
  const nlohmann::json& location = j.at("location");
  criteria.location = {location.at("x").get<int>(), location.at("y").get<int>()};
  criteria.directions.clear();
  if (j.contains("directions") && !j["directions"].is_null())
    for (const auto& name : j["directions"]) {
      Direction direction{};
      // Skipping an unknown name could leave the list empty, which would accept any facing.
      if (!EnumFromText(name.get<std::string>(), direction))
        throw std::invalid_argument("unknown direction '" + name.get<std::string>() + "' in directions");
      criteria.directions.push_back(direction);
    }
}

void from_json(const nlohmann::json& j, PuzzleSolveCriteria& criteria) {
  criteria.pieceSolveCriteria = j.at("pieceSolveCriteria").get<std::vector<PieceSolveCriteria>>();
}

}  // namespace Velmora::Tutorial
