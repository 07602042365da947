// The eight compass directions plus "none" and "any", shared by gestures, piece facings and dialogue.
#pragma once

#include <string>
#include <string_view>

#include "host/core/EnumNames.h"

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
inline constexpr Host::EnumNames<Direction, 10> DirectionNames{{{
    {Direction::NONE, "NONE"}, {Direction::ANY, "ANY"}, {Direction::UP, "UP"}, {Direction::RIGHT, "RIGHT"},
    {Direction::DOWN, "DOWN"}, {Direction::LEFT, "LEFT"}, {Direction::UP_LEFT, "UP_LEFT"},
    {Direction::UP_RIGHT, "UP_RIGHT"}, {Direction::DOWN_LEFT, "DOWN_LEFT"}, {Direction::DOWN_RIGHT, "DOWN_RIGHT"}}}};
constexpr const auto& EnumNamesOf(Direction) { return DirectionNames; }

inline const char* ToText(Direction direction) { return DirectionNames.NameOf(direction); }
// Reading a Direction by its name ("UP"), for authored JSON. The table sits beside the enum so that
// every scene field of type Direction reads the same way wherever it is compiled.
inline bool EnumFromText(std::string_view text, Direction& out) { return DirectionNames.FromText(text, out); }

}  // namespace Velmora
