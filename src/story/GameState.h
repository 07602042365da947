// The life-cycle values every engine broadcasts, keyed by the engine's own class.
#pragma once

namespace Velmora {

enum class GameState { Init = 0, Start = 1, Stop = 2, Pause = 3, Resume = 4, Save = 5, Reset = 6 };

inline const char* ToText(GameState state) {
  static const char* const names[] = {"Init", "Start", "Stop", "Pause", "Resume", "Save", "Reset"};
  const int index = static_cast<int>(state);
  return index >= 0 && index < 7 ? names[index] : "?";
}

}  // namespace Velmora
