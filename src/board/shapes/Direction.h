// The shared direction values: gestures, piece facings and dialogue use them.
#pragma once

#include "board/shapes/EnumNames.h"

namespace Velmora {

// The values are written out because saved pieces store a direction as its number; renumbering
// would turn pieces in existing saves.
enum class Direction { NONE = 0, ANY = 1, UP = 2, RIGHT = 3, DOWN = 4, LEFT = 5, UP_LEFT = 6, UP_RIGHT = 7, DOWN_LEFT = 8, DOWN_RIGHT = 9 };

// The size must match the enumerators, 0 to 9, so a new direction needs an entry here and a larger
// count.
inline constexpr EnumNames<Direction, 10> DirectionNames{{{
    {Direction::NONE, "NONE"}, {Direction::ANY, "ANY"}, {Direction::UP, "UP"}, {Direction::RIGHT, "RIGHT"},
    {Direction::DOWN, "DOWN"}, {Direction::LEFT, "LEFT"}, {Direction::UP_LEFT, "UP_LEFT"},
    {Direction::UP_RIGHT, "UP_RIGHT"}, {Direction::DOWN_LEFT, "DOWN_LEFT"}, {Direction::DOWN_RIGHT, "DOWN_RIGHT"}}}};

inline std::string ToText(Direction d) { return DirectionNames.ToText(d); }
inline bool EnumFromText(std::string_view text, Direction& out) { return DirectionNames.FromText(text, out); }

}  // namespace Velmora
