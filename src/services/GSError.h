// Result of a game service's slot operations and of its start and stop.
#pragma once

#include <string>

namespace Velmora {

enum class GSError {
  None = 0,
  SlotDataMissing = 1,
  // A store that did not happen (full disk, no permission...): never reported as success.
  WriteFailed = 2,
  // Stored bytes exist but could not be read; they must not be replaced by a fresh record.
  ReadFailed = 3,
};

inline std::string ToText(GSError error) {
  switch (error) {
    case GSError::None: return "None";
    case GSError::SlotDataMissing: return "SlotDataMissing";
    case GSError::WriteFailed: return "WriteFailed";
    case GSError::ReadFailed: return "ReadFailed";
  }
  return std::to_string(static_cast<int>(error));
}

}  // namespace Velmora
