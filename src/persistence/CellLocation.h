// A board cell as puzzle assets and saves write it: grid coordinates x and y.
#pragma once

#include "host/grid/GridPoint2.h"
#include "host/math/Vector.h"

namespace Velmora::Logic::Iso::Puzzle {

struct CellLocation {
  int x = 0;
  int y = 0;

  friend bool operator==(const CellLocation&, const CellLocation&) = default;

  // Puzzle assets and saves may only name cells within this reach of a grid's origin: no board is
  // near that size, and a cell far beyond it overflowed the placement arithmetic.
  static constexpr int MaxBoardReach = 1024;
  bool IsWithinBoardRange() const {
    return x >= -MaxBoardReach && x <= MaxBoardReach && y >= -MaxBoardReach && y <= MaxBoardReach;
  }

  Host::GridPoint2 ToGridPoint2() const { return {x, y}; }
  static Host::GridPoint2 ToGridPoint2(const CellLocation& l) { return l.ToGridPoint2(); }
  static CellLocation ToCellLocation(Host::GridPoint2 p) { return {p.x, p.y}; }
  // Each coordinate truncated toward zero: (2.9, -0.7) is (2, 0).
  static CellLocation ToCellLocation(Host::Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
  static CellLocation ToCellLocation(int x, int y) { return {x, y}; }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("x", self.x);
    visit("y", self.y);
  }
};

}  // namespace Velmora::Logic::Iso::Puzzle
