// Cell sets from bit rows.
#include "host/grid/ExplicitShape.h"

#include <algorithm>

namespace Host {

ExplicitShape::ExplicitShape(std::vector<GridPoint2> points) : points_(std::move(points)) { Normalise(); }

ExplicitShape ExplicitShape::FromRows(const std::vector<std::string>& rows) {
  std::vector<GridPoint2> points;
  for (std::size_t y = 0; y < rows.size(); ++y)
    for (std::size_t x = 0; x < rows[y].size(); ++x)
      if (rows[y][x] != '0') points.push_back({static_cast<int>(x), static_cast<int>(y)});
  return ExplicitShape(std::move(points));
}

// The comparison must stay the same as the one Normalise sorts with, y first and then x, or the
// binary search would miss cells.
bool ExplicitShape::Contains(GridPoint2 p) const {
  return std::binary_search(points_.begin(), points_.end(), p, [](GridPoint2 a, GridPoint2 b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
}

// Moving every point by the same amount keeps order and uniqueness, so the points are written
// directly without another Normalise.
ExplicitShape ExplicitShape::Translated(GridPoint2 by) const {
  ExplicitShape out;
  out.points_.reserve(points_.size());
  for (auto p : points_) out.points_.push_back(p + by);
  out.bounds_ = {bounds_.min + by, bounds_.size};
  // Without this, a moved empty shape would report `by` as its lowest corner.
  if (points_.empty()) out.bounds_ = {};
  return out;
}

// Goes through the constructor because a turn or mirror changes the cell order, and a degenerate
// map can merge points. With ex (0, 1) and ey (-1, 0), the point (2, 1) becomes (-1, 2).
ExplicitShape ExplicitShape::Mapped(GridPoint2 ex, GridPoint2 ey) const {
  std::vector<GridPoint2> mapped;
  mapped.reserve(points_.size());
  for (auto p : points_) mapped.push_back({p.x * ex.x + p.y * ey.x, p.x * ex.y + p.y * ey.y});
  return ExplicitShape(std::move(mapped));
}

void ExplicitShape::Normalise() {
  std::sort(points_.begin(), points_.end(), [](GridPoint2 a, GridPoint2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  // unique drops only adjacent duplicates, so the sort has to come first.
  points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
  if (points_.empty()) {
    bounds_ = {};
    return;
  }
  GridPoint2 lo = points_.front(), hi = points_.front();
  for (auto p : points_) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Both ends count: cells from x = 2 to x = 4 give a width of 3.
  bounds_ = {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1}};
}

}  // namespace Host
