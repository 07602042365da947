// The orientation index of a scent marker: UP 0, RIGHT 1, DOWN 2, every other facing 3 (LEFT); the
// index of a piece's scentConfigs entry and the arithmetic by which a marker's facing turns with it.
#pragma once

#include "framework/Direction.h"

namespace Velmora::Puzzle {

inline int GetIntFromDirection(Direction direction) {
  switch (direction) {
    case Direction::UP: return 0;
    case Direction::RIGHT: return 1;
    case Direction::DOWN: return 2;
    default: return 3;
  }
}

inline Direction GetDirectionFromInt(int index) {
  switch (index) {
    case 0: return Direction::UP;
    case 1: return Direction::RIGHT;
    case 2: return Direction::DOWN;
    default: return Direction::LEFT;
  }
}

}  // namespace Velmora::Puzzle
