// The parts of the screen a frame has to draw again: pixel boxes, merged as they come, never more
// than Limit. A box that costs little more drawn together with another than the two drawn apart
// joins it, so changes close together (the letters of a line) become one box, while changes spread
// out (rain streaks, the moving edges of a turning ray) stay many small boxes rather than one that
// covers everything. Boxes may overlap where that costs less than their union: each box is drawn
// again whole from what lies under it, so a pixel drawn in two comes out the same.
//
// Pixels as SDL counts them: x to the right, y down from the top left; a box holds [x0, x1) x [y0, y1).
#pragma once

#include <cstddef>
#include <vector>

namespace Host {

class DirtyRegion {
 public:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Box Union(const Box& o) const {
      if (IsEmpty()) return o;
      if (o.IsEmpty()) return *this;
      return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
    }
    Box Intersection(const Box& o) const {
      const Box cut{x0 > o.x0 ? x0 : o.x0, y0 > o.y0 ? y0 : o.y0, x1 < o.x1 ? x1 : o.x1, y1 < o.y1 ? y1 : o.y1};
      return cut.IsEmpty() ? Box{} : cut;
    }
    bool operator==(const Box& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
  };

  static constexpr std::size_t Limit = 512;
  // Two boxes whose union is at most this many pixels larger than the two apart are drawn as one:
  // each box drawn costs a pass over the frame's commands besides its pixels (about what blending
  // this many pixels costs).
  static constexpr long MergeSlack = 1024;

  DirtyRegion() {
    boxes_.reserve(Limit + 1);
    areas_.reserve(Limit + 1);
  }

  void Clear() {
    boxes_.clear();
    areas_.clear();
  }
  // Empty boxes are left out.
  void Add(Box box);
  bool IsEmpty() const { return boxes_.empty(); }
  const std::vector<Box>& boxes() const { return boxes_; }
  long Area() const;
  // Whether two boxes are better drawn as their union: it costs little more than the two apart.
  static bool WorthMerging(const Box& a, const Box& b) { return a.Union(b).Area() <= a.Area() + b.Area() + MergeSlack; }

 private:
  std::vector<Box> boxes_;
  std::vector<long> areas_;  // each box's
};

}  // namespace Host
