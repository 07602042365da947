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
  // The cloud store is full: the copy there was not replaced.
  QuotaExceeded = 4,
  // The pipeline refused to write: the game is about to reload with another copy of the save.
  SaveRefused = 5,
  // A slot's stored bytes could not be removed; they are still there.
  EraseFailed = 6,
  // There is no game service to write to (the pipeline was not started, or its start failed).
  NoGameService = 7,
};

inline std::string ToText(GSError error) {
  switch (error) {
    case GSError::None: return "None";
    case GSError::SlotDataMissing: return "SlotDataMissing";
    case GSError::WriteFailed: return "WriteFailed";
    case GSError::ReadFailed: return "ReadFailed";
    case GSError::QuotaExceeded: return "QuotaExceeded";
    case GSError::SaveRefused: return "SaveRefused";
    case GSError::EraseFailed: return "EraseFailed";
    case GSError::NoGameService: return "NoGameService";
  }
  return std::to_string(static_cast<int>(error));
}

}  // namespace Velmora
