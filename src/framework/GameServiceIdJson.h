// Reading a game service id from authored configuration: its name ("DEV") or its number.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "framework/GameServiceId.h"

namespace Velmora {

// Names are exact ("SysDefault", not "sysdefault").
bool EnumFromText(std::string_view text, GameServiceId& id);
void from_json(const nlohmann::json& j, GameServiceId& id);

}  // namespace Velmora
