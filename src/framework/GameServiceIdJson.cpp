#include "framework/GameServiceIdJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Velmora {

bool EnumFromText(std::string_view text, GameServiceId& id) {
  for (int i = 0; i <= static_cast<int>(GameServiceId::SysDefault); ++i)
    if (ToText(static_cast<GameServiceId>(i)) == text) {
      id = static_cast<GameServiceId>(i);
      return true;
    }
  return false;
}

void from_json(const nlohmann::json& j, GameServiceId& id) {
  if (j.is_string()) {
    if (!EnumFromText(j.get<std::string>(), id))
      throw std::invalid_argument("unknown game service '" + j.get<std::string>() + "'");
    return;
  }
  // Numbers outside the list are kept: the persistence manager reports them and falls back.
  id = static_cast<GameServiceId>(j.get<int>());
}

}  // namespace Velmora
