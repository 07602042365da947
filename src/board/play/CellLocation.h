// A board cell as puzzle assets and saves write it: grid coordinates x and y.
#pragma once

namespace Velmora::Logic::Iso::Puzzle {

struct CellLocation {
  int x = 0;
  int y = 0;

  friend bool operator==(const CellLocation&, const CellLocation&) = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor& visit) {
    visit("x", self.x);
    visit("y", self.y);
  }
};

}  // namespace Velmora::Logic::Iso::Puzzle
