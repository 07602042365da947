/*
 * Converts game service ids to and from text and reads them from JSON, with one name table serving
 * both directions.
 */
#include "framework/GameServiceId.h"

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Velmora {

namespace {
// The position is the enumerator's number, so the order must match GameServiceId: "GPS" sits at
// index 3.
constexpr std::array<std::string_view, 6> Names{"DUM", "DEV", "AGC", "GPS", "OTR", "SysDefault"};
}

std::string ToText(GameServiceId id) {
  // A negative id turns into a huge unsigned value, so the single upper bound check rejects it too
  // and -1 prints as "-1".
  const auto i = static_cast<std::size_t>(id);
  return i < Names.size() ? std::string(Names[i]) : std::to_string(static_cast<int>(id));
}

bool EnumFromText(std::string_view text, GameServiceId& id) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == text) {
      id = static_cast<GameServiceId>(i);
      return true;
    }
  return false;
}

void from_json(const nlohmann::json& j, GameServiceId& id) {
  if (j.is_string()) {
    if (!EnumFromText(j.get<std::string>(), id)) throw std::invalid_argument("unknown game service '" + j.get<std::string>() + "'");
    return;
  }
  // Numbers outside the list are kept: the persistence layer reports them and falls back.
  id = static_cast<GameServiceId>(j.get<int>());
}

}  // namespace Velmora
