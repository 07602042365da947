// The eight compass directions of the screen, plus NONE and ANY: used by gestures, piece facing and
// dialogue staging.
#pragma once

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
  DOWN_RIGHT = 9
};

const char* ToText(Direction direction);
bool EnumFromText(std::string_view text, Direction& out);

}  // namespace Velmora
