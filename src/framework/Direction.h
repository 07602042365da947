// The eight compass directions plus "none" and "any", shared by gestures, piece facings and dialogue.
#pragma once

#include <string>
#include <string_view>

namespace Velmora {

enum class Direction {
  NONE = 0,
  ANY = 1,
  UP = 2,
  RIGHT = 3,
  DOWN = 4,
  LEFT = 5,
  UP_LEFT = 6,
  UP_RIGHT = 7,
  DOWN_LEFT = 8,
  DOWN_RIGHT = 9,
};

inline const char* ToText(Direction direction) {
  static const char* const names[] = {"NONE", "ANY",     "UP",       "RIGHT",     "DOWN",
                                      "LEFT", "UP_LEFT", "UP_RIGHT", "DOWN_LEFT", "DOWN_RIGHT"};
  const int index = static_cast<int>(direction);
  return index >= 0 && index < 10 ? names[index] : "?";
}

// Reading a Direction by its name ("UP"), for authored JSON. It sits beside the enum so that every
// scene field of type Direction reads names: a reader that saw only the enum took numbers alone, and
// which of the two readers a field got depended on the file that was compiled first.
inline bool EnumFromText(std::string_view text, Direction& out) {
  for (int i = 0; i < 10; ++i)
    if (text == ToText(static_cast<Direction>(i))) {
      out = static_cast<Direction>(i);
      return true;
    }
  return false;
}

}  // namespace Velmora
