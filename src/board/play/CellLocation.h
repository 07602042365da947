// A grid cell as assets and saves write it: {"x": int, "y": int}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/grid/GridPoint2.h"
#include "host/math/Vector.h"

namespace Velmora::Logic::Iso::Puzzle {

struct CellLocation {
  int x = 0;
  int y = 0;

  Host::GridPoint2 ToGridPoint2() const { return {x, y}; }
  static Host::GridPoint2 ToGridPoint2(const CellLocation& l) { return l.ToGridPoint2(); }
  static CellLocation ToCellLocation(Host::GridPoint2 p) { return {p.x, p.y}; }
  // Each coordinate truncated toward zero: (2.9, -0.7) is (2, 0).
  static CellLocation ToCellLocation(Host::Vector2 v) { return {static_cast<int>(v.x), static_cast<int>(v.y)}; }
  static CellLocation ToCellLocation(int x, int y) { return {x, y}; }
  bool operator==(const CellLocation&) const = default;
};

void from_json(const nlohmann::json& j, CellLocation& l);
void to_json(nlohmann::json& j, const CellLocation& l);

}  // namespace Velmora::Logic::Iso::Puzzle
