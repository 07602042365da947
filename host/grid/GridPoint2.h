// An integer grid point (x right, y north) and its four orthogonal neighbours.
#pragma once

#include <array>

#include "host/math/VectorInt.h"

namespace Host {

using GridPoint2 = Vector2Int;

// North, east, south, west, in that order.
inline std::array<GridPoint2, 4> Neighbours(GridPoint2 p) {
  return {GridPoint2{p.x, p.y + 1}, GridPoint2{p.x + 1, p.y}, GridPoint2{p.x, p.y - 1}, GridPoint2{p.x - 1, p.y}};
}

}  // namespace Host
