// The save and platform-service backends a build can start with.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Velmora {

// DUM: in memory; DEV: local files on the device; AGC, GPS: the platforms' game services; OTR: other;
// SysDefault: whatever the running platform offers.
enum class GameServiceId { DUM = 0, DEV = 1, AGC = 2, GPS = 3, OTR = 4, SysDefault = 5 };

std::string ToText(GameServiceId id);
bool EnumFromText(std::string_view text, GameServiceId& id);
// A name ("DEV") or its number.
void from_json(const nlohmann::json& j, GameServiceId& id);

}  // namespace Velmora
