// A finite set of grid points kept in cell order (rows of increasing y, each left to right), with its
// tight bounding rectangle. Built from bit rows: row r of the list is y = r, character c is x = c, and
// every character but '0' is a cell. Value type; every change returns or stores a whole new set.
#pragma once

#include <string>
#include <vector>

#include "host/grid/GridPoint2.h"

namespace Host {

struct GridRect {
  GridPoint2 min;   // lowest x and lowest y of the cells
  GridPoint2 size;  // max - min + 1 on each axis; (0, 0) for an empty set
  bool operator==(const GridRect&) const = default;
};

class ExplicitShape {
 public:
  ExplicitShape() = default;
  explicit ExplicitShape(std::vector<GridPoint2> points);
  static ExplicitShape FromRows(const std::vector<std::string>& rows);

  const std::vector<GridPoint2>& Points() const { return points_; }
  int Count() const { return static_cast<int>(points_.size()); }
  bool IsEmpty() const { return points_.empty(); }
  const GridRect& Bounds() const { return bounds_; }
  bool Contains(GridPoint2 p) const;

  ExplicitShape Translated(GridPoint2 by) const;
  // Every point through a linear map given as the images of the unit steps: (x, y) -> x*ex + y*ey.
  ExplicitShape Mapped(GridPoint2 ex, GridPoint2 ey) const;

  bool operator==(const ExplicitShape& o) const { return points_ == o.points_; }

 private:
  void Normalise();

  std::vector<GridPoint2> points_;
  GridRect bounds_;
};

}  // namespace Host
