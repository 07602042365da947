// Which save backend and platform service to use.
#pragma once

#include <string>

namespace Velmora {

// DUM keeps saves in memory, DEV in local files; AGC, GPS and OTR are the platform service;
// SysDefault is taken as GPS.
enum class GameServiceId { DUM = 0, DEV = 1, AGC = 2, GPS = 3, OTR = 4, SysDefault = 5 };

inline bool IsKnown(GameServiceId id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) <= 5; }

// The name in log lines; an id outside the enumeration prints its number.
inline std::string ToText(GameServiceId id) {
  static const char* const names[] = {"DUM", "DEV", "AGC", "GPS", "OTR", "SysDefault"};
  const int index = static_cast<int>(id);
  return IsKnown(id) ? names[index] : std::to_string(index);
}

}  // namespace Velmora
