// Which of two copies of the save wins.
#pragma once

namespace Velmora {

enum class GameSaveComparisonResult { Equal = 0, Local = 1, Server = 2, Merged = 3 };

inline const char* ToText(GameSaveComparisonResult result) {
  switch (result) {
    case GameSaveComparisonResult::Equal: return "Equal";
    case GameSaveComparisonResult::Local: return "Local";
    case GameSaveComparisonResult::Server: return "Server";
    case GameSaveComparisonResult::Merged: return "Merged";
  }
  return "?";
}

}  // namespace Velmora
